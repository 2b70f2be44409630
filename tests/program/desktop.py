"""A desktop of its own for the real program: an X server without a screen, a mouse and a close button."""

import ctypes
import os
import subprocess
import time

# Reached only when something is wrong.
PATIENCE = 120

VIEW_WIDTH, VIEW_HEIGHT = 480, 320


def wait_until(condition):
    """Returns when it holds, or when patience has run out."""
    deadline = time.monotonic() + PATIENCE
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.02)


def end(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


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
        width, height = self.size()
        scale = min(width / VIEW_WIDTH, height / VIEW_HEIGHT)
        x = width / 2 + (point[0] - VIEW_WIDTH / 2) * scale
        y = height / 2 + (point[1] - VIEW_HEIGHT / 2) * scale
        return "mousemove", "--window", self._id, round(x), round(y)

    def hide_and_show(self):
        """As when another window has covered it: what the screen held of it is gone."""
        self._desktop.xdotool("windowunmap", "--sync", self._id)
        self._desktop.xdotool("windowmap", "--sync", self._id)

    def pixels(self):
        """What the screen shows of it, row by row, three bytes to a pixel."""
        x11, display = _open(self._desktop.display)
        x11.XGetImage.restype = ctypes.POINTER(_Image)
        width, height = self.size()
        z_pixmap, all_planes = 2, ctypes.c_ulong(-1)
        image = x11.XGetImage(display, ctypes.c_ulong(self._id), 0, 0, width, height, all_planes, z_pixmap)
        try:
            if image.contents.bits_per_pixel != 32 or image.contents.bytes_per_line != width * 4:
                raise AssertionError("the screen's pixels are not of four bytes, without padding")
            pixels = bytearray(ctypes.string_at(image.contents.data, width * height * 4))
            del pixels[3::4]  # which holds nothing that is shown
            return bytes(pixels)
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
