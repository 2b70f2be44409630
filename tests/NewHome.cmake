# Empties the tests' home, so that each run of them starts as on a new machine: cmake -D home=DIR -P
file(REMOVE_RECURSE "${home}")
file(MAKE_DIRECTORY "${home}")
