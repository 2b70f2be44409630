"""The terrain of stages 37 and 38: one outline each, for both its picture and its body."""
