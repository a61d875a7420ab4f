#!/usr/bin/env python3
"""The window's start: the time from starting the planetarium to its first
picture on the X screen, and its peak resident memory once it waits on the
title, each the median over several starts.

Usage (under a virtual X server, the planetarium's data files in the current
folder): xvfb-run -a -s '-screen 0 1024x768x24' bench/window_start.py PROGRAM [RUNS]
SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment choose
another of SDL's renderers to compare with."""
import ctypes
import statistics
import subprocess
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]

ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
WIDTH, HEIGHT = 1024, 768


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
                ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_char_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


def screen_lit(display, root):
    """Whether anything but black shows on the screen."""
    pointer = x11.XGetImage(display, root, 0, 0, WIDTH, HEIGHT, ALL_PLANES, ZPIXMAP)
    image = ctypes.cast(pointer, ctypes.POINTER(XImage)).contents
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    image.destroy_image(pointer)
    return data.count(0) != len(data)


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_start(program, display, root):
    start = time.monotonic()
    child = subprocess.Popen([program, "--scale", "1", "--mute"], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    while not screen_lit(display, root):
        if time.monotonic() - start > 20 or child.poll() is not None:
            child.kill()
            sys.exit("window_start: no picture")
    first_ms = 1000 * (time.monotonic() - start)
    time.sleep(1)
    memory = peak_kb(child.pid)
    child.kill()
    child.wait()
    time.sleep(0.2)
    return first_ms, memory


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    display = x11.XOpenDisplay(None)
    root = x11.XDefaultRootWindow(display)
    results = [one_start(program, display, root) for _ in range(runs)]
    print(f"first picture {statistics.median(r[0] for r in results):.0f} ms, "
          f"peak memory {statistics.median(r[1] for r in results) / 1024:.1f} MB (medians of {runs})")


main()
