"""Firefox ESR for the web tests, driven through its own remote protocol (Marionette: JSON
commands over a local socket) since no WebDriver server for it is packaged here. A new
empty profile per browser, headless, with the browser's background network traffic off."""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

from page_driver import program_path

PREFERENCES = {
    "marionette.port": 0,  # a free port, written to the profile's MarionetteActivePort
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "browser.aboutwelcome.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.update.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "services.settings.server": "data:,",
    "toolkit.telemetry.reportingpolicy.firstRun": False,
}


class Firefox:
    def __init__(self, width=1280, height=900):
        self.profile = tempfile.mkdtemp(prefix="meridox-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in PREFERENCES.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.process = subprocess.Popen(
            [program_path(("firefox-esr", "firefox")), "--headless", "--marionette", "--no-remote", "--profile", self.profile,
             "--window-size=%d,%d" % (width, height)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.socket = None
        self.next_id = 0
        try:
            self.socket = socket.create_connection(("127.0.0.1", self.port()), timeout=60)
            self.receive()  # the greeting
            self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": False}}})
        except BaseException:
            self.close()
            raise

    def port(self, timeout=60):
        path = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("firefox ended at start (%s)" % self.process.returncode)
            try:
                with open(path) as f:
                    text = f.read().strip()
                if text:
                    return int(text)
            except FileNotFoundError:
                pass
            time.sleep(0.05)
        raise RuntimeError("firefox opened no remote port")

    def receive(self):
        length = b""
        while not length.endswith(b":"):
            chunk = self.socket.recv(1)
            if not chunk:
                raise RuntimeError("firefox closed the connection")
            length += chunk
        size = int(length[:-1])
        body = b""
        while len(body) < size:
            chunk = self.socket.recv(size - len(body))
            if not chunk:
                raise RuntimeError("firefox closed the connection")
            body += chunk
        return json.loads(body)

    def command(self, name, parameters=None):
        self.next_id += 1
        data = json.dumps([0, self.next_id, name, parameters or {}]).encode()
        self.socket.sendall(str(len(data)).encode() + b":" + data)
        while True:
            kind, number, error, result = self.receive()
            if kind == 1 and number == self.next_id:
                break
        if error:
            raise RuntimeError("%s: %s: %s" % (name, error.get("error"), error.get("message")))
        return result

    def get(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def js(self, script, *args):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})["value"]

    def keys(self, *keys):
        """Key presses through the browser's input, one after another (WebDriver key values)."""
        actions = []
        for key in keys:
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self.command("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})

    def screenshot_png(self):
        return base64.b64decode(self.command("WebDriver:TakeScreenshot", {"full": False})["value"])

    def close(self):
        try:
            if self.socket:
                try:
                    self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
                except Exception:
                    pass
                self.socket.close()
        finally:
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)
