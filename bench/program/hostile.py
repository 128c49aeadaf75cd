"""Measures what hostile inputs from outside the package cost the real program: downloaded modules in the app storage,
an overlay, a saved store, and the replies of a server of our own on loopback, one kind at a time and all at once.

Usage: hostile.py FOLDER_OF_THE_PROGRAM [MiB] [NAME...]

For each input it prints `hostile-NAME-peak-mib`, the peak of the resident memory until the input has been shown or
refused and some seconds have passed; `hostile-NAME-start-cpu-seconds`, the processor that the program took until
then; and `hostile-NAME-rest-cpu-percent`, the share of one core that it then takes while nobody touches it.
`hostile-none-*` is the program without any of them. A program that passes the MiB given (4096 by default) is killed
there, and its figure is marked with ">". Names given choose some of the inputs.

A case that awaits a line also prints `hostile-NAME-seconds` and `hostile-NAME-cpu-seconds`: the time and the processor
that the program takes from its first request for a file of the update until it prints that line, marked with ">" when
the line has not come after some minutes.

`hostile-unanswered-lookup-skip-seconds` is the time from a press of the updater's Skip, 2 s into a name lookup that no
server answers, until the screen changes, and `hostile-unanswered-lookup-quit-seconds` the time that the program then
takes to exit once it is told to. The program reaches a name server of the bench's own that drops every query, through
a resolv.conf bound over the system's in a mount namespace: that needs root, and is left out without it.
"""

import os
import re
import signal
import socket
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, field
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

import hostile_fonts as fonts
import hostile_inputs as made

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests/program"))

from desktop import SCREEN_HEIGHT, SCREEN_WIDTH, Desktop, wait_for

APP = ".local/share/com.quillfengames.mirebloomfree"
PATIENCE_SECONDS = 60
# Longer than a silent server's 30 s, and than a slow download of the largest file.
AWAIT_PATIENCE_SECONDS = 150
REST_SECONDS = 3
PIECE = 1 << 20


@dataclass
class Case:
    """One input, or several at once, and how the program is started for it."""

    build: str = "multi"
    storage: dict = field(default_factory=dict)
    stores: dict = field(default_factory=dict)
    # What the server lists, for a build that asks it.
    updates: tuple = ()
    adverts: int = 0
    endless_headers: bool = False
    # What the device-wide store's service answers.
    device_store: bytes = b""
    # Whether the program is started once more, to see whether it can read the stores that it wrote.
    restart: bool = False
    # The first files of the update that send their headers and a piece of their body and then nothing, spread over
    # this server and two others by redirects.
    stalled: int = 0
    # Those files then send a byte every so many seconds, if not 0.
    trickle_seconds: float = 0
    # Those files all go by redirects to three other servers, and the file after them to a fourth, whose first request
    # is then awaited.
    fourth: bool = False
    # Every reply but the update list and its files announces 4 MiB, sends a byte, and then a byte every 20 s.
    trickling_services: bool = False
    # Every reply is a head without a length, a byte, and then nothing.
    lengthless: bool = False
    # Whether the time is counted from the first request of any kind rather than from the first request for a file.
    from_first_request: bool = False
    # The files of the update in chunks of this many bytes; whole when 0.
    chunk_bytes: int = 0
    # A line that the program prints once the inputs are dealt with, and that is waited for.
    awaited: str = ""
    # What the program prints once it shows its first screen, after which it is given some seconds more.
    ready: str = r"loading:ads/|Using the packaged"
    settle_seconds: float = 3
    # How long the rest is measured: long enough to take in several steps of what a dear screen changes.
    rest_seconds: float = REST_SECONDS


def build_descriptor(server, texts):
    description = "".join(f'<text xml:lang="{key}">{value}</text>' for key, value in texts.items())
    settings = "".join(
        f'<setting name="{name}">{server}</setting>' for name in ("gameDataUrl", "advertSelectorUrl")
    )
    settings += f'<setting name="deviceStoreUrl">{server}dso/</setting>'
    return (
        '<application xmlns="urn:mirebloom:application:1"><id>com.quillfengames.mirebloomfree</id>'
        "<versionNumber>1.0.0</versionNumber><initialWindow><renderMode>cpu</renderMode>"
        f"<aspectRatio>landscape</aspectRatio></initialWindow><description>{description}</description>"
        f"<settings>{settings}</settings></application>"
    )


SERVED_BUILD = {"ctx": "googleplay", "mod": "multi", "dup": "true"}


def font_cases():
    """Overlays' fonts, each made when it is measured, with the text that they draw and how many times."""
    return {
        "a-font-of-small-glyphs": (lambda: fonts.plain_collection(1), "Hello", 1),
        "a-colour-glyph-of-16-pixels": (lambda: fonts.colour_glyph(16), "Hello", 1),
        "a-colour-glyph-of-8192-pixels": (lambda: fonts.colour_glyph(8192), "t", 1),
        "composite-glyphs-nested-22-deep": (lambda: fonts.nested_composites(22), "t", 1),
        "a-cff-collection-of-16-faces-sharing-a-directory": (lambda: fonts.cff_collection(16, 20_000), "t", 1),
        "empty-first-maxp-and-cmap-records": (lambda: fonts.empty_first_records(6_688, 9_008), "t", 1),
        "a-gsub-of-16000-lookups": (lambda: fonts.many_lookups(16_000), "t" * 20_000, 3),
        "a-cff-subroutine-bomb": (lambda: fonts.subroutine_bomb(4, 40), "t", 1),
        "a-morx-of-16000-subtables": (lambda: fonts.many_morx_subtables(16_000), "t" * 20_000, 3),
        "a-kern-of-60000-subtables": (lambda: fonts.many_kern_subtables(60_000), "t" * 20_000, 3),
    }


def cases(package):
    picker = (package / made.PICKER).read_bytes()
    overlay = (package / made.OVERLAY).read_bytes()
    listed = (12, 47 * made.MiB)
    # Each is made only when it is measured: some take a while.
    all_cases = {"none": Case}
    for name, replaced in made.picker_inputs(picker).items():
        all_cases[name] = lambda replaced=replaced, rest=made.REST_SECONDS.get(name, REST_SECONDS): Case(
            storage={made.PICKER: made.module_with(picker, replaced)}, rest_seconds=rest)
    all_cases |= {
        "desktop-alone": lambda: Case(build="desktop", ready="stat=8", settle_seconds=8),
        "player-alone": lambda: Case(build="player", ready="Game state is:main_menu"),
        "overlay-of-1000-text-boxes": lambda: Case(
            build="desktop", storage={made.OVERLAY: made.overlay_with_texts(overlay, 1000)}, ready="stat=8",
            settle_seconds=8),
        "overlay-with-a-font-of-300-faces": lambda: Case(
            build="desktop", storage={made.OVERLAY: made.overlay_with_font(overlay, fonts.plain_collection(300, 0x10FFFF))},
            ready="stat=8", settle_seconds=8),
        **{f"overlay-with-{name}": lambda font=font, text=text, count=count: Case(
            build="desktop", storage={made.OVERLAY: made.overlay_with_font(overlay, font(), text, count)},
            ready="stat=8", settle_seconds=8)
           for name, (font, text, count) in font_cases().items()},
        "store-of-200-mib": lambda: Case(build="player", stores={made.GAME_STORE: made.large_store(200 * made.MiB)},
                                 ready="Game state is:main_menu"),
        "update-list-of-large-files": lambda: Case(build="served", updates=listed),
        "advert-list-of-large-pictures": lambda: Case(build="served", adverts=50),
        "reply-of-endless-headers": lambda: Case(build="served", endless_headers=True),
        # The longest name that the store can read back, shown in the picker's greeting at every start.
        "saved-name-of-a-letter-and-524280-accents": lambda: Case(
            stores={made.NAME_STORE: made.name_store("a" + "\u0301" * 524_280)}),
        "store-of-50000-empty-objects": lambda: Case(
            build="player", stores={made.GAME_STORE: b"{" + made.empty_objects(50_000) + b"}"},
            ready="Game state is:main_menu"),
        "reply-of-50000-empty-objects": lambda: Case(
            build="served", device_store=made.device_store_reply(made.empty_objects(50_000))),
        # Readable alone, as the store is, but not together with it.
        "reply-to-a-store-of-100000-numbers": lambda: Case(
            build="served", stores={made.DEVICE_STORE: b'{"numbers":' + made.numbers(40_000) + b"}"},
            device_store=made.device_store_reply(b'"more":' + made.numbers(60_000)), restart=True),
        "stalled-download": lambda: Case(build="served", updates=(3, made.MiB), stalled=1, awaited="Load complete"),
        # The advert list is asked for after the update, of the server whose connections the update held.
        "16-stalled-downloads-over-3-servers": lambda: Case(
            build="served", updates=(16, made.MiB), stalled=16, awaited="Ad Loaded successfully"),
        "download-that-trickles-a-byte-every-20-s": lambda: Case(
            build="served", updates=(3, made.MiB), stalled=1, trickle_seconds=20, awaited="Load complete"),
        "16-trickling-downloads-over-3-servers-and-a-file-on-a-4th": lambda: Case(
            build="served", updates=(17, made.MiB), stalled=16, trickle_seconds=20, fourth=True),
        "trickling-service-replies-of-4-mib-beside-the-update-list": lambda: Case(
            build="served", updates=(3, made.MiB), trickling_services=True, from_first_request=True,
            awaited="Load complete"),
        "replies-without-a-length-of-a-byte": lambda: Case(
            build="served", updates=(3, made.MiB), lengthless=True, from_first_request=True, awaited="XML Load error"),
        "download-of-48-mib-whole": lambda: Case(build="served", updates=(1, 48 * made.MiB), awaited="Load complete"),
        "download-of-48-mib-in-one-byte-chunks": lambda: Case(
            build="served", updates=(1, 48 * made.MiB), chunk_bytes=1, awaited="Load complete"),
        # The smallest chunks whose framing the client takes.
        "download-of-48-mib-in-48-byte-chunks": lambda: Case(
            build="served", updates=(1, 48 * made.MiB), chunk_bytes=48, awaited="Load complete"),
        "everything-at-once": lambda: Case(
            build="served", updates=listed, adverts=50,
            storage={made.PICKER: made.module_with(picker, made.everything(picker)),
                     made.OVERLAY: made.overlay_with_texts(overlay, 1000)},
            stores={made.GAME_STORE: made.large_store(200 * made.MiB)}),
    }
    return all_cases


def in_chunks(body, size):
    """The body in chunks of `size` bytes, "1\\r\\nX\\r\\n" each for one byte, made at once by writing its bytes into a
    repeated frame."""
    whole = len(body) // size
    head = b"%x\r\n" % size
    frame = head + b"?" * size + b"\r\n"
    framed = bytearray(frame * whole)
    for at in range(size):
        framed[len(head) + at :: len(frame)] = body[at : whole * size : size]
    last = body[whole * size :]
    return bytes(framed) + (b"%x\r\n%s\r\n" % (len(last), last) if last else b"") + b"0\r\n\r\n"


class Server:
    """Answers the program on loopback as the case says: the list of updates and its files, the list of adverts and
    their pictures, and an empty reply to everything else. More servers of the same kind take the stalled files that
    this one redirects to them."""

    def __init__(self, others=4):
        server = self

        class Handler(BaseHTTPRequestHandler):
            def log_message(self, *arguments):
                pass

            def do_GET(self):
                server.answer(self)

            def do_POST(self):
                self.rfile.read(int(self.headers.get("Content-Length", 0)))
                server.answer(self)

        self.case = Case()
        self.closing = threading.Event()
        self.process = None
        self.first_file = None
        self.first_request = None
        self._http = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self._http.daemon_threads = True
        self.address = f"http://127.0.0.1:{self._http.server_address[1]}/"
        threading.Thread(target=self._http.serve_forever, daemon=True).start()
        self.others = [Server(0) for _ in range(others)]

    def close(self):
        self.closing.set()
        for other in self.others:
            other.close()
        self._http.shutdown()
        self._http.server_close()

    def prepare(self, case, process=None):
        self.case = case
        self.updates, self.files = made.update_list(*case.updates) if case.updates else (b"<files/>", {})
        self.pictures = {f"{n}.png": made.noise_png(1180, 1180, n) for n in range(case.adverts)}
        size = case.chunk_bytes
        self.framed = {name: in_chunks(body, size) for name, body in self.files.items()} if size else {}
        self.first_file = None
        self.first_request = None
        for other in self.others:
            other.prepare(case)
            other.files = self.files

    def answer(self, request):
        path = request.path.split("?")[0]
        if self.first_request is None:
            self.first_request = (time.monotonic(), processor_seconds(self.process) if self.process else 0)
        try:
            if self.case.lengthless:
                self.lengthless(request)
            elif self.case.trickling_services and not path.startswith("/daily_level/skm/"):
                self.trickle(request, 4 * made.MiB, b"")
            elif path == "/daily_level/skm/" and self.case.endless_headers:
                self.endless(request)
            elif path == "/daily_level/skm/":
                self.send(request, self.updates)
            elif path.startswith("/daily_level/skm/"):
                self.send_file(request, path)
            elif path == "/selector/ads/":
                self.send(request, made.advert_list(self.address, self.case.adverts) if self.case.adverts else b"")
            elif path == "/dso/":
                self.send(request, self.case.device_store)
            elif path.startswith("/adverts/"):
                self.send(request, self.pictures.get(path.rsplit("/", 1)[1], b""))
            else:
                self.send(request, b"")
        except (BrokenPipeError, ConnectionResetError, socket.timeout):
            pass

    def send_file(self, request, path):
        if self.first_file is None:
            self.first_file = (time.monotonic(), processor_seconds(self.process) if self.process else 0)
        name = path.rsplit("/", 1)[1]
        body = self.files.get(name, b"")
        number = int(re.sub(r"\D", "", name) or 0)
        if number >= self.case.stalled and self.case.chunk_bytes:
            self.send_chunks(request, self.framed[name])
        elif number == self.case.stalled and self.case.fourth and self.others:
            self.redirect(request, self.others[3], path)
        elif number >= self.case.stalled:
            self.send(request, body)
        elif self.others and self.case.fourth:
            self.redirect(request, self.others[number % 3], path)
        elif self.others and number % 3:
            self.redirect(request, self.others[number % 3 - 1], path)
        elif self.case.trickle_seconds:
            self.trickle(request, len(body), body)
        else:
            self.stall(request, body)

    @staticmethod
    def redirect(request, other, path):
        request.send_response(302)
        request.send_header("Location", other.address + path.lstrip("/"))
        request.send_header("Content-Length", "0")
        request.end_headers()

    def trickle(self, request, length, body):
        """Announces `length` bytes, sends a byte of the body, and then another every so many seconds."""
        request.send_response(200)
        request.send_header("Content-Length", str(length))
        request.end_headers()
        pause = self.case.trickle_seconds or 20
        for at in range(length):
            request.wfile.write(body[at : at + 1] or b"x")
            request.wfile.flush()
            if self.closing.wait(pause):
                return

    def lengthless(self, request):
        """A head that gives no length, so that the body would end with the connection, a byte, and then nothing."""
        request.wfile.write(b"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nx")
        request.wfile.flush()
        request.close_connection = True
        self.closing.wait()

    def stall(self, request, body):
        """Announces the whole body and sends a piece of it, and then nothing until the bench ends."""
        request.send_response(200)
        request.send_header("Content-Length", str(len(body)))
        request.end_headers()
        request.wfile.write(body[:1024])
        request.wfile.flush()
        self.closing.wait()

    @staticmethod
    def send(request, body):
        request.send_response(200)
        request.send_header("Content-Length", str(len(body)))
        request.end_headers()
        for at in range(0, len(body), PIECE):
            request.wfile.write(body[at : at + PIECE])

    @staticmethod
    def send_chunks(request, framed):
        request.wfile.write(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n")
        request.close_connection = True
        for at in range(0, len(framed), PIECE):
            request.wfile.write(framed[at : at + PIECE])

    @staticmethod
    def endless(request):
        """Header lines, one after another, that never come to the blank line which would end them."""
        request.wfile.write(b"HTTP/1.1 200 OK\r\n")
        line = b"X-Padding: " + b"a" * 1000 + b"\r\n"
        while True:
            request.wfile.write(line * 64)
            time.sleep(0.001)


class SilentNameServer:
    """A name server on the loopback interface that takes every query and answers none, as one that is down."""

    def __init__(self, resolv):
        self.queries = 0
        self._socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self._socket.bind(("127.0.0.1", 53))
        resolv.write_text("nameserver 127.0.0.1\n")
        self.resolv = resolv
        threading.Thread(target=self._drop, daemon=True).start()

    def _drop(self):
        while True:
            try:
                self._socket.recv(4096)
            except OSError:
                return
            self.queries += 1

    def close(self):
        self._socket.close()


# Where the updater's Skip is in the default window, and a row of the panel around it, which the picker replaces.
SKIP = (611, 462)
PANEL_ROW, PANEL_COLUMNS = 410, range(380, 640)


def panel(desktop):
    """The pixels of that row, as the X server's frame buffer has them."""
    with open(desktop.home / "Xvfb_screen0", "rb") as screen:
        screen.seek(-4 * (SCREEN_WIDTH * (SCREEN_HEIGHT - PANEL_ROW) - PANEL_COLUMNS.start), os.SEEK_END)
        return screen.read(4 * len(PANEL_COLUMNS))


def unanswered_lookup(desktop, program, server):
    """Starts the served build with the game data at a name that is never looked up, twice: once to press Skip, and once
    to quit, each 2 s after the first query."""
    if os.geteuid() != 0:
        print("# hostile-unanswered-lookup needs root for its name server", flush=True)
        return
    names = SilentNameServer(desktop.home / "resolv.conf")
    build = desktop.home / "unanswered.xml"
    build.write_text(build_descriptor(server.address, SERVED_BUILD).replace(
        f'<setting name="gameDataUrl">{server.address}<', '<setting name="gameDataUrl">http://unanswered.invalid/<'))
    command = ["unshare", "--mount", "sh", "-c", 'mount --bind "$0" /etc/resolv.conf && exec "$1" --build "$2"',
               names.resolv, program, build]
    try:
        for step in ("skip", "quit"):
            server.prepare(Case())
            names.queries = 0
            process = desktop.start(*map(str, command))
            wait_for("a name lookup", lambda: names.queries)
            time.sleep(2)
            before, began = panel(desktop), time.monotonic()
            if step == "skip":
                desktop.click(SKIP)
                wait_for("the screen to change", lambda: panel(desktop) != before, pause=0.005)
            else:
                process.send_signal(signal.SIGTERM)
                process.wait(AWAIT_PATIENCE_SECONDS)
            print(f"hostile-unanswered-lookup-{step}-seconds", f"{time.monotonic() - began:.2f}", flush=True)
            process.kill()
            process.wait()
    finally:
        names.close()


def status(process, kind):
    try:
        found = re.search(rf"{kind}:\s*(\d+) kB", Path(f"/proc/{process.pid}/status").read_text())
        return int(found[1]) / 1024 if found else None
    except FileNotFoundError:
        return None


def processor_seconds(process):
    try:
        fields = Path(f"/proc/{process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / 100
    except FileNotFoundError:
        return 0


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "wb") as file:
        for piece in [content] if isinstance(content, bytes) else content:
            file.write(piece)


def measure(desktop, program, build, case, cap, server):
    """The peak until the first screen has been shown for a while, or the program has ended or passed the cap; then
    the processor it takes at rest. For a case that awaits a line, also the time and the processor from the first
    request for a file until the line."""
    process = desktop.start(program, "--build", build)
    server.process = process
    deadline = time.monotonic() + (AWAIT_PATIENCE_SECONDS if case.awaited or case.fourth else PATIENCE_SECONDS)
    settled, highest, killed, awaited = None, 0, False, None
    while process.poll() is None and time.monotonic() < deadline:
        highest = max(highest, status(process, "VmHWM") or 0)
        if highest > cap:
            killed = True
            break
        came = server.others[3].first_request if case.fourth else re.search(case.awaited or case.ready, desktop.output())
        if settled is None and came:
            settled = time.monotonic() + case.settle_seconds
            first = server.first_request if case.from_first_request else server.first_file
            if (case.awaited or case.fourth) and first:
                since, processor = first
                awaited = (time.monotonic() - since, processor_seconds(process) - processor)
        if settled and time.monotonic() > settled:
            break
        time.sleep(0.005)
    before = processor_seconds(process)
    time.sleep(0 if killed else case.rest_seconds)
    resting = 100 * (processor_seconds(process) - before) / case.rest_seconds
    highest = max(highest, status(process, "VmHWM") or 0)
    process.kill()
    process.wait()
    return highest, killed, resting, awaited, before


def refusals(output):
    lines = [line for line in output.splitlines()
             if any(said in line for said in ("more than", "Using the packaged", "not updated", "is no font"))]
    return "; ".join(dict.fromkeys(line[:160] for line in lines[:3]))


def run(desktop, program, server, name, case, cap):
    home = desktop.home / APP
    for folder in ("storage", "stores"):
        for old in (home / folder).iterdir() if (home / folder).exists() else []:
            old.unlink()
    for file, content in case.storage.items():
        write(home / "storage" / file, content)
    for file, content in case.stores.items():
        write(home / "stores" / file, content)
    server.prepare(case)
    build = case.build
    if build == "served":
        build = str(desktop.home / "served.xml")
        Path(build).write_text(build_descriptor(server.address, SERVED_BUILD))
    mib, killed, resting, awaited, busy = measure(desktop, program, build, case, cap, server)
    print(f"hostile-{name}-peak-mib", (">" if killed else "") + f"{mib:.0f}", flush=True)
    print(f"hostile-{name}-rest-cpu-percent", f"{resting:.1f}", flush=True)
    print(f"hostile-{name}-start-cpu-seconds", f"{busy:.2f}", flush=True)
    if case.awaited or case.fourth:
        seconds, processor = awaited or (AWAIT_PATIENCE_SECONDS, None)
        print(f"hostile-{name}-seconds", ("" if awaited else ">") + f"{seconds:.1f}", flush=True)
        print(f"hostile-{name}-cpu-seconds", f"{processor:.2f}" if awaited else "-", flush=True)
    if said := refusals(desktop.output()):
        print("#", said, flush=True)
    if case.restart:
        measure(desktop, program, build, case, cap, server)
        print(f"hostile-{name}-stores-set-aside", desktop.output().count("is unreadable"), flush=True)


def main():
    program = Path(sys.argv[1]).resolve() / "mirebloom"
    cap = float(sys.argv[2]) if len(sys.argv) > 2 else 4096
    chosen = sys.argv[3:]
    package = program.parent.parent / "share/mirebloom/package"
    server = Server()
    try:
        with Desktop() as desktop:
            for name, make in cases(package).items():
                if not chosen or name in chosen:
                    run(desktop, program, server, name, make(), cap)
            if not chosen or "unanswered-lookup" in chosen:
                unanswered_lookup(desktop, program, server)
    finally:
        server.close()


if __name__ == "__main__":
    main()
