"""A browser opened on one page, as a person opens a file: a real window on the
tests' X display and a profile no one has used before, removed afterwards. The
tests read the page through the browser's own automation channel, Chromium's
DevTools protocol over a pipe or Firefox's Marionette over a local port, and
nothing more goes in that way: keys, the mouse and the clipboard are X's.

Standard library only: the machines that run the tests have the browsers from
Debian and nothing to drive them."""

import json
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import Timeout, wait_for

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import devtools_pipe  # noqa: E402


class BrowserGone(AssertionError):
    pass


def file_url(path):
    """The file's address as the browser's address bar shows it, its path
    percent-encoded."""
    return Path(path).resolve().as_uri()


class Browser:
    """One browser process and its profile, killed and removed on close."""

    kind = None

    def __init__(self, env, url, screen_size):
        self.url = url
        self.scratch = tempfile.mkdtemp(prefix="quorlin-%s-e2e-" % self.kind)
        self.profile = os.path.join(self.scratch, "profile")
        os.mkdir(self.profile)
        # Caches, crash reports, temporary files and the folder of downloads Firefox
        # makes at its start go with the profile rather than into the home folder of
        # whoever runs the tests.
        self.env = dict(env, HOME=self.scratch, XDG_CONFIG_HOME=self.scratch,
                        XDG_CACHE_HOME=self.scratch, TMPDIR=self.scratch)
        self.log = tempfile.TemporaryFile(dir=self.scratch)
        self.process = None
        try:
            self._start(*screen_size)
        except BaseException:
            self.close()
            raise

    def _start(self, width, height):
        """Starts the browser on the page, a window the size of the screen, and
        comes back once its channel answers."""
        raise NotImplementedError

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def said(self):
        """The last lines the browser wrote, for a failure's message."""
        self.log.seek(0)
        lines = self.log.read().decode("utf-8", "replace").splitlines()[-15:]
        return "".join("\n  " + line for line in lines)

    def _spawn(self, command, **options):
        self.process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=self.log,
                                        start_new_session=True, **options)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, as JSON gives it."""
        raise NotImplementedError

    def close(self):
        if self.process is not None and self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.process is not None:
            self.process.wait(timeout=10)
        self.log.close()
        # A crash reporter's helper outlives its browser by a moment and holds
        # its database in the profile until it goes.
        for _ in range(50):
            shutil.rmtree(self.scratch, ignore_errors=True)
            if not os.path.exists(self.scratch):
                return
            time.sleep(0.1)


class Chromium(Browser):
    """Chromium in an application window of the page alone, talked to over
    --remote-debugging-pipe: JSON messages, each ended by a NUL, on its
    descriptors 3 (what it reads) and 4 (what it writes)."""

    kind = "chromium"

    def _start(self, width, height):
        # Debian's /usr/bin/chromium is a script that adds extensions and Google's
        # API keys; the binary behind it is the browser itself.
        binary = "/usr/lib/chromium/chromium"
        if not os.access(binary, os.X_OK):
            binary = shutil.which("chromium") or "chromium"
        command = [binary, "--user-data-dir=" + self.profile, "--remote-debugging-pipe",
                   *devtools_pipe.QUIET_FLAGS, "--window-position=0,0",
                   "--window-size=%d,%d" % (width, height), "--app=" + self.url]
        if os.geteuid() == 0:
            # Only because the tests run as root, where Chromium will not start its
            # sandbox; a user's machine never needs this.
            command.append("--no-sandbox")
        self.session = None
        # The browser's ends go to 3 and 4 in the child alone: in this process those
        # numbers may be anyone's.
        browser_reads, browser_writes, self.to_browser, self.from_browser = devtools_pipe.pipe_ends()
        self.pipe = devtools_pipe.Pipe(self.to_browser, self.from_browser)

        def browser_ends():
            os.dup2(browser_reads, 3)
            os.dup2(browser_writes, 4)

        try:
            # Every other descriptor of ours is close-on-exec, as Python makes them.
            self._spawn(command, preexec_fn=browser_ends, close_fds=False)
        finally:
            os.close(browser_reads)
            os.close(browser_writes)
        self.session = wait_for("Chromium's window of the page", self._attach, seconds=30,
                                interval=0.2)

    def _attach(self):
        for target in self.call("Target.getTargets")["targetInfos"]:
            if target["type"] == "page" and target["url"].partition("#")[0] == self.url:
                return self.call("Target.attachToTarget", targetId=target["targetId"],
                                 flatten=True)["sessionId"]
        return None

    def call(self, method, session=None, seconds=20, **params):
        try:
            wanted = self.pipe.send(method, session, **params)
        except devtools_pipe.PipeClosed:
            raise BrowserGone("Chromium went away" + self.said())
        deadline = time.monotonic() + seconds
        while True:
            try:
                answer = self.pipe.receive(deadline)
            except devtools_pipe.PipeTimeout:
                raise Timeout("Chromium did not answer" + self.said())
            except devtools_pipe.PipeClosed:
                raise BrowserGone("Chromium went away" + self.said())
            if answer.get("id") == wanted:
                if "error" in answer:
                    raise AssertionError("%s failed: %s" % (method, answer["error"]))
                return answer.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", self.session, expression=expression,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise AssertionError("the page's script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def close(self):
        super().close()
        for fd in (getattr(self, "to_browser", None), getattr(self, "from_browser", None)):
            if fd is not None:
                os.close(fd)
        self.to_browser = self.from_browser = None


class Firefox(Browser):
    """Firefox ESR in a window of its own, talked to over Marionette: on a local
    port the profile names, messages of the form LENGTH:JSON."""

    kind = "firefox"
    # A fresh profile as a person would have it, but for what would reach the
    # network, ask the person something or open a page of its own at the start.
    QUIET_PREFS = {
        "app.update.auto": False,
        "app.update.enabled": False,
        "app.update.disabledForTesting": True,
        "app.update.checkInstallTime": False,
        "app.normandy.enabled": False,
        "app.normandy.api_url": "",
        "app.shield.optoutstudies.enabled": False,
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "browser.startup.homepage": "about:blank",
        "browser.startup.page": 0,
        "browser.startup.firstrunSkipsHomepage": True,
        "startup.homepage_welcome_url": "",
        "startup.homepage_welcome_url.additional": "",
        "startup.homepage_override_url": "",
        "browser.aboutwelcome.enabled": False,
        "trailhead.firstrun.branches": "nofirstrun-empty",
        "browser.newtabpage.enabled": False,
        "browser.newtabpage.activity-stream.feeds.telemetry": False,
        "browser.newtabpage.activity-stream.telemetry": False,
        "browser.newtabpage.activity-stream.feeds.snippets": False,
        "browser.newtabpage.activity-stream.feeds.section.topstories": False,
        "browser.newtabpage.activity-stream.default.sites": "",
        "browser.topsites.contile.enabled": False,
        "browser.ping-centre.telemetry": False,
        "browser.search.update": False,
        "browser.search.geoip.url": "",
        "browser.region.network.url": "",
        "browser.region.update.enabled": False,
        "browser.safebrowsing.malware.enabled": False,
        "browser.safebrowsing.phishing.enabled": False,
        "browser.safebrowsing.downloads.enabled": False,
        "browser.safebrowsing.downloads.remote.enabled": False,
        "browser.safebrowsing.blockedURIs.enabled": False,
        "browser.safebrowsing.provider.google.updateURL": "",
        "browser.safebrowsing.provider.google4.updateURL": "",
        "browser.safebrowsing.provider.mozilla.updateURL": "",
        "browser.safebrowsing.update.enabled": False,
        "browser.translations.enable": False,
        "browser.sessionstore.resume_from_crash": False,
        "browser.tabs.warnOnClose": False,
        "browser.discovery.enabled": False,
        "datareporting.healthreport.uploadEnabled": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "datareporting.policy.dataSubmissionPolicyBypassNotification": True,
        "datareporting.policy.firstRunURL": "",
        "toolkit.telemetry.enabled": False,
        "toolkit.telemetry.unified": False,
        "toolkit.telemetry.archive.enabled": False,
        "toolkit.telemetry.server": "",
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "toolkit.telemetry.shutdownPingSender.enabled": False,
        "toolkit.telemetry.firstShutdownPing.enabled": False,
        "toolkit.telemetry.newProfilePing.enabled": False,
        "toolkit.telemetry.updatePing.enabled": False,
        "toolkit.telemetry.bhrPing.enabled": False,
        # Turning the upload off makes Glean send a ping that says so; this port
        # stops every upload of Glean's.
        "telemetry.fog.test.localhost_port": -1,
        "toolkit.startup.max_resumed_crashes": -1,
        "dom.push.connection.enabled": False,
        "dom.push.serverURL": "",
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        "network.dns.disablePrefetch": True,
        "network.prefetch-next": False,
        "network.http.speculative-parallel-limit": 0,
        "network.trr.mode": 5,
        # An empty server is taken for the default one; this one answers nothing.
        "services.settings.server": "data:,#remote-settings-dummy/v1",
        "services.sync.engine.addons": False,
        "extensions.update.enabled": False,
        "extensions.update.autoUpdateDefault": False,
        "extensions.getAddons.cache.enabled": False,
        "extensions.systemAddon.update.enabled": False,
        "extensions.blocklist.enabled": False,
        "extensions.pocket.enabled": False,
        "extensions.screenshots.disabled": True,
        "geo.provider.network.url": "",
        "media.gmp-manager.url": "",
        "media.gmp-gmpopenh264.enabled": False,
        "media.gmp-widevinecdm.enabled": False,
        "security.OCSP.enabled": 0,
        "security.remote_settings.crlite_filters.enabled": False,
        "security.remote_settings.intermediates.enabled": False,
        "privacy.trackingprotection.enabled": False,
        "signon.management.page.breach-alerts.enabled": False,
        "identity.fxaccounts.enabled": False,
        "messaging-system.rsexperimentloader.enabled": False,
        "nimbus.disabled": True,
    }

    def _start(self, width, height):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        # Marionette would also set prefs of its own for automation; the page is to
        # meet the browser a person has.
        prefs = dict(self.QUIET_PREFS, **{"marionette.port": port,
                                          "remote.prefs.recommended": False})
        with open(os.path.join(self.profile, "user.js"), "w") as user_js:
            for name, value in prefs.items():
                user_js.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        # Firefox takes the remote settings server from the profile only when told to.
        self.env.update(MOZ_CRASHREPORTER_DISABLE="1", MOZ_REMOTE_SETTINGS_DEVTOOLS="1")
        binary = shutil.which("firefox-esr") or shutil.which("firefox") or "firefox-esr"
        self._spawn([binary, "-marionette", "-no-remote", "-new-instance",
                     "-profile", self.profile, "-width", str(width), "-height", str(height),
                     self.url])
        self.socket = wait_for("Firefox's Marionette port", lambda: self._connect(port),
                               seconds=60, interval=0.2)
        self.pending = b""
        self.last_id = 0
        self._receive(time.monotonic() + 30)  # its greeting
        # The session waits for the first window to be up, which takes a fresh profile
        # a while on a slow machine.
        self.call("WebDriver:NewSession", seconds=120, capabilities={"alwaysMatch": {}})
        wait_for("Firefox's window of the page",
                 lambda: self.call("WebDriver:GetCurrentURL")["value"].partition("#")[0]
                 == self.url, seconds=30, interval=0.2)

    def _connect(self, port):
        if not self.alive():
            raise BrowserGone("Firefox went away" + self.said())
        try:
            connection = socket.create_connection(("127.0.0.1", port), timeout=2)
        except OSError:
            return None
        connection.settimeout(None)
        return connection

    def call(self, command, seconds=20, **params):
        self.last_id += 1
        wanted = self.last_id
        message = json.dumps([0, wanted, command, params]).encode()
        try:
            self.socket.sendall(b"%d:%s" % (len(message), message))
        except OSError:
            raise BrowserGone("Firefox went away" + self.said())
        deadline = time.monotonic() + seconds
        while True:
            answer = self._receive(deadline)
            if isinstance(answer, list) and answer[0] == 1 and answer[1] == wanted:
                if answer[2]:
                    raise AssertionError("%s failed: %s" % (command, answer[2]))
                return answer[3]

    def _receive(self, deadline):
        while True:
            length, colon, rest = self.pending.partition(b":")
            if colon and len(rest) >= int(length):
                self.pending = rest[int(length):]
                return json.loads(rest[:int(length)])
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.socket], [], [], left)[0]:
                raise Timeout("Firefox did not answer" + self.said())
            chunk = self.socket.recv(1 << 16)
            if not chunk:
                raise BrowserGone("Firefox went away" + self.said())
            self.pending += chunk

    def evaluate(self, expression):
        return self.call("WebDriver:ExecuteScript", script="return (%s);" % expression,
                         args=[])["value"]

    def close(self):
        socket_ = getattr(self, "socket", None)
        if socket_ is not None:
            socket_.close()
        super().close()


BROWSERS = {"chromium": Chromium, "firefox": Firefox}
