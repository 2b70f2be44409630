"""A desktop of its own for the real program: an X server without a screen, a mouse and a close button."""

import ctypes
import os
import struct
import subprocess
import time
import zlib

# Reached only when something is wrong.
PATIENCE = 120

# How long the screen must stay the same to count as still. The slowest thing that moves, a cloud,
# crosses several pixels of the window in it however slowly frames come.
STILL = 1.5

VIEW_WIDTH, VIEW_HEIGHT = 480, 320


def wait_until(condition, patience=PATIENCE):
    """Returns when it holds, or when patience has run out."""
    deadline = time.monotonic() + patience
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.02)


def still(window):
    """A condition that answers what the window shows once it has shown it unchanged for STILL seconds,
    through several reads in a row."""
    last, since, reads = None, 0.0, 0

    def check():
        nonlocal last, since, reads
        now = window.picture()
        if now != last:
            last, since, reads = now, time.monotonic(), 0
        reads += 1
        return now if reads >= 10 and time.monotonic() - since >= STILL else None

    return check


def changing(window, changes=5):
    """A condition that holds once the window has shown that many pictures, each unlike the one before."""
    last, seen = None, 0

    def check():
        nonlocal last, seen
        now = window.picture()
        if now != last:
            last, seen = now, seen + 1
        return seen > changes

    return check


def alike(first, second, box):
    """Whether two pictures of a window show much the same within that box of its pixels."""
    return first.crop(box).difference(second.crop(box)).most() < 32


def end(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Picture:
    """What the screen showed of a window at one moment: rows of red, green and blue bytes."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def __eq__(self, other):
        return isinstance(other, Picture) and (self.width, self.height, self.pixels) == (
            other.width,
            other.height,
            other.pixels,
        )

    def row(self, y, left=0, right=None):
        start = y * self.width
        return self.pixels[(start + left) * 3 : (start + (self.width if right is None else right)) * 3]

    def crop(self, box):
        """The part within (left, top, right, bottom), in the window's pixels."""
        left, top, right, bottom = box
        return Picture(right - left, bottom - top, b"".join(self.row(y, left, right) for y in range(top, bottom)))

    def difference(self, other, ignoring=None):
        """Where two pictures of one window part, and by how much, outside the box ignored."""
        if (self.width, self.height) != (other.width, other.height):
            return Difference([], f"the window went from {self.width}×{self.height} to {other.width}×{other.height}")
        unlike = []
        for y, mine, theirs in self._unlike_rows(other):
            apart = [abs(a - b) for a, b in zip(mine, theirs)]
            for x, level in enumerate(map(max, apart[0::3], apart[1::3], apart[2::3])):
                if level and not _inside(ignoring, x, y):
                    unlike.append((x, y, level))
        return Difference(unlike)

    def close_to(self, other, levels, ignoring=None):
        """Whether no colour of a pixel outside the box ignored differs by more than that many levels.
        Quicker than a difference, since it stops at the first pixel that does."""
        if (self.width, self.height) != (other.width, other.height):
            return False
        for y, mine, theirs in self._unlike_rows(other):
            for i, (a, b) in enumerate(zip(mine, theirs)):
                if abs(a - b) > levels and not _inside(ignoring, i // 3, y):
                    return False
        return True

    def _unlike_rows(self, other):
        for y in range(self.height):
            mine, theirs = self.row(y), other.row(y)
            if mine != theirs:  # most rows are alike, and bytes compare quickly
                yield y, mine, theirs

    def save(self, path):
        """As a PNG file."""

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        rows = b"".join(b"\0" + self.row(y) for y in range(self.height))  # each unfiltered
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)  # 8 bits of red, green, blue
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
        path.write_bytes(png)


def _inside(box, x, y):
    return box is not None and box[0] <= x < box[2] and box[1] <= y < box[3]


class Difference:
    """The pixels in which two pictures differ, with the most that a colour of each differs by, of 255."""

    def __init__(self, unlike, otherwise=None):
        self._unlike = unlike
        self._otherwise = otherwise

    def most(self):
        return 255 if self._otherwise else max((level for _, _, level in self._unlike), default=0)

    def __str__(self):
        if self._otherwise or not self._unlike:
            return self._otherwise or "no pixel differs"
        xs, ys, _ = zip(*self._unlike)
        return (
            f"{len(self._unlike)} pixels differ, by up to {self.most()} levels, "
            f"within x {min(xs)} to {max(xs)} and y {min(ys)} to {max(ys)} of the window"
        )


class Desktop:
    """A context manager: the server ends with it."""

    def __enter__(self):
        # The server picks a free display, and prints its number once it is ready.
        self._server = subprocess.Popen(
            "Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset".split(),
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        with self._server.stdout as output:
            self.display = f":{int(output.readline())}"
        return self

    def __exit__(self, *_):
        end(self._server)

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        environment = {**os.environ, "DISPLAY": self.display}
        return subprocess.run(command, env=environment, capture_output=True, text=True, timeout=PATIENCE).stdout

    def find_window(self, title):
        found = self.xdotool("search", "--onlyvisible", "--name", title).split()
        return Window(self, int(found[0])) if found else None


class Window:
    """Its points are those of the game's view, wherever the letterbox has put that."""

    def __init__(self, desktop, identifier):
        self._desktop = desktop
        self._id = identifier

    def size(self):
        lines = self._desktop.xdotool("getwindowgeometry", "--shell", self._id).split()
        geometry = dict(line.split("=") for line in lines)
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def resize(self, width, height):
        self._desktop.xdotool("windowmove", self._id, 40, 20, "windowsize", "--sync", self._id, width, height)

    def click(self, point):
        self._desktop.xdotool(*self._move(point), "click", 1)

    def drag(self, start, finish):
        self._desktop.xdotool(*self._move(start), "mousedown", 1, *self._move(finish), "mouseup", 1)

    def _move(self, point):
        x, y = self._at(point)
        return "mousemove", "--window", self._id, round(x), round(y)

    def _at(self, point):
        width, height = self.size()
        scale = min(width / VIEW_WIDTH, height / VIEW_HEIGHT)
        return width / 2 + (point[0] - VIEW_WIDTH / 2) * scale, height / 2 + (point[1] - VIEW_HEIGHT / 2) * scale

    def hide_and_show(self):
        """As when another window has covered it: what the screen held of it is gone."""
        self._desktop.xdotool("windowunmap", "--sync", self._id)
        self._desktop.xdotool("windowmap", "--sync", self._id)

    def box(self, left, top, width, height):
        """The window's pixels that show that rectangle of the view."""
        x, y = self._at((left, top))
        right, bottom = self._at((left + width, top + height))
        return round(x), round(y), round(right), round(bottom)

    def picture(self):
        """What the screen shows of it now."""
        x11, display = _open(self._desktop.display)
        x11.XGetImage.restype = ctypes.POINTER(_Image)
        width, height = self.size()
        z_pixmap, all_planes = 2, ctypes.c_ulong(-1)
        image = x11.XGetImage(display, ctypes.c_ulong(self._id), 0, 0, width, height, all_planes, z_pixmap)
        if not image:
            x11.XCloseDisplay(display)
            raise AssertionError("the window is not on the screen")
        try:
            shape = image.contents
            least_first = 0
            layout = (shape.bits_per_pixel, shape.bytes_per_line, shape.byte_order, shape.red_mask)
            if layout != (32, width * 4, least_first, 0xFF0000):
                raise AssertionError("the screen's pixels are not blue, green, red and a spare byte, without padding")
            pixels = bytearray(ctypes.string_at(shape.data, width * height * 4))
            del pixels[3::4]  # the spare byte, which holds nothing that is shown
            pixels[0::3], pixels[2::3] = pixels[2::3], pixels[0::3]
            return Picture(width, height, bytes(pixels))
        finally:
            image.contents.destroy(ctypes.cast(image, ctypes.c_void_p))
            x11.XCloseDisplay(display)

    def close(self):
        """Asks as a window manager's close button does. xdotool can only destroy a window."""
        x11, display = _open(self._desktop.display)
        x11.XInternAtom.restype = ctypes.c_ulong
        request = _ClientMessage(
            type=_ClientMessage.TYPE,
            window=self._id,
            message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", False),
            format=32,
        )
        request.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        x11.XSendEvent(display, ctypes.c_ulong(self._id), False, ctypes.c_long(0), ctypes.byref(request))
        x11.XCloseDisplay(display)


def _open(name):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    return x11, ctypes.c_void_p(x11.XOpenDisplay(name.encode()))


class _Image(ctypes.Structure):
    """The start of Xlib's XImage, as far as the function that frees it."""

    _fields_ = [
        *[(name, ctypes.c_int) for name in ["width", "height", "xoffset", "format"]],
        ("data", ctypes.c_void_p),
        *[(name, ctypes.c_int) for name in ["byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad"]],
        *[(name, ctypes.c_int) for name in ["depth", "bytes_per_line", "bits_per_pixel"]],
        *[(name, ctypes.c_ulong) for name in ["red_mask", "green_mask", "blue_mask"]],
        ("obdata", ctypes.c_void_p),
        ("create", ctypes.c_void_p),
        ("destroy", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
    ]


class _ClientMessage(ctypes.Structure):
    TYPE = 33
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 24),  # padded to the size of any event
    ]
