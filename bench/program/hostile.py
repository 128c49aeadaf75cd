"""Measures what hostile inputs from outside the package cost the real program: downloaded modules in the app storage,
an overlay, a saved store, and the replies of a server of our own on loopback, one kind at a time and all at once.

Usage: hostile.py FOLDER_OF_THE_PROGRAM [MiB] [NAME...]

For each input it prints `hostile-NAME-peak-mib`, the peak of the resident memory until the input has been shown or
refused and some seconds have passed, and `hostile-NAME-rest-cpu-percent`, the share of one core that the program then
takes while nobody touches it. `hostile-none-*` is the program without any of them. A program that passes the MiB
given (4096 by default) is killed there, and its figure is marked with ">". Names given choose some of the inputs.

A case that awaits a line also prints `hostile-NAME-seconds` and `hostile-NAME-cpu-seconds`: the time and the processor
that the program takes from its first request for a file of the update until it prints that line, marked with ">" when
the line has not come after some minutes.
"""

import re
import socket
import sys
import threading
import time
from dataclasses import dataclass, field
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

import hostile_inputs as made

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests/program"))

from desktop import Desktop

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
            build="desktop", storage={made.OVERLAY: made.overlay_with_font(overlay, 300)}, ready="stat=8",
            settle_seconds=8),
        "store-of-200-mib": lambda: Case(build="player", stores={made.GAME_STORE: made.large_store(200 * made.MiB)},
                                 ready="Game state is:main_menu"),
        "update-list-of-large-files": lambda: Case(build="served", updates=listed),
        "advert-list-of-large-pictures": lambda: Case(build="served", adverts=50),
        "reply-of-endless-headers": lambda: Case(build="served", endless_headers=True),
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
    their pictures, and an empty reply to everything else. Two more servers of the same kind take the stalled files
    that this one redirects to them."""

    def __init__(self, others=2):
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
        for other in self.others:
            other.prepare(case)
            other.files = self.files

    def answer(self, request):
        path = request.path.split("?")[0]
        try:
            if path == "/daily_level/skm/" and self.case.endless_headers:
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
        elif number >= self.case.stalled:
            self.send(request, body)
        elif self.others and number % 3:
            request.send_response(302)
            request.send_header("Location", self.others[number % 3 - 1].address + path.lstrip("/"))
            request.send_header("Content-Length", "0")
            request.end_headers()
        else:
            self.stall(request, body)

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
    deadline = time.monotonic() + (AWAIT_PATIENCE_SECONDS if case.awaited else PATIENCE_SECONDS)
    settled, highest, killed, awaited = None, 0, False, None
    while process.poll() is None and time.monotonic() < deadline:
        highest = max(highest, status(process, "VmHWM") or 0)
        if highest > cap:
            killed = True
            break
        if settled is None and re.search(case.awaited or case.ready, desktop.output()):
            settled = time.monotonic() + case.settle_seconds
            if case.awaited and server.first_file:
                since, processor = server.first_file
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
    return highest, killed, resting, awaited


def refusals(output):
    lines = [line for line in output.splitlines() if "more than" in line or "Using the packaged" in line or "not updated" in line]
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
    mib, killed, resting, awaited = measure(desktop, program, build, case, cap, server)
    print(f"hostile-{name}-peak-mib", (">" if killed else "") + f"{mib:.0f}", flush=True)
    print(f"hostile-{name}-rest-cpu-percent", f"{resting:.1f}", flush=True)
    if case.awaited:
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
    finally:
        server.close()


if __name__ == "__main__":
    main()
