"""The program as a user gets it: installed with cmake --install into a
prefix of its own, started from its desktop entry's command in another
folder, and read by a screen reader through the accessibility bus (AT-SPI).

usage: installed_program_test.py --cmake CMAKE --build-dir DIR --app-id ID
           --bindir BIN --datadir SHARE --mandir MAN --icon-sizes 32,64,...
"""

import argparse
import configparser
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

import desktop_session

ARGS = None

MAIN_TITLE = "16进制与字符串的转化"
DIRECTION_TO_ENCODED = "-->>转换为Hex字串"
DIRECTION_TO_SOURCE = "<<--还原为原始字串"
# What a reader announces for each control of the main dialog: role and name.
MAIN_CONTROLS = [
    ("push button", "退出"),
    ("label", "原始字串"),
    ("text", "原始字串"),
    ("label", "Hex/实体"),
    ("text", "Hex/实体"),
    ("push button", "转化"),
    ("check box", '带"%"前缀'),
    ("check box", DIRECTION_TO_ENCODED),
    ("push button", "实体转化"),
]


def install(prefix):
    subprocess.run([ARGS.cmake, "--install", ARGS.build_dir, "--prefix", prefix],
                   check=True, stdout=subprocess.DEVNULL, timeout=120)


class InstalledProgramTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="quorlin-installed-")
        cls.prefix = os.path.join(cls.work, "prefix")
        install(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def installed(self, *parts):
        return os.path.join(self.prefix, *parts)

    def desktop_entry(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.installed(ARGS.datadir, "applications", "quorlin.desktop"),
                   encoding="utf-8")
        return entry["Desktop Entry"]

    def test_installs_the_program_and_its_desktop_files(self):
        expected = [
            (ARGS.bindir, "quorlin"),
            (ARGS.datadir, "applications", "quorlin.desktop"),
            (ARGS.datadir, "metainfo", ARGS.app_id + ".metainfo.xml"),
            (ARGS.mandir, "man1", "quorlin.1.gz"),
        ] + [(ARGS.datadir, "icons", "hicolor", "%sx%s" % (n, n), "apps", "quorlin.png")
             for n in ARGS.icon_sizes.split(",")]
        for parts in expected:
            self.assertTrue(os.path.isfile(self.installed(*parts)), os.path.join(*parts))
        self.assertTrue(os.access(self.installed(ARGS.bindir, "quorlin"), os.X_OK))

    def test_desktop_entry_names_an_installed_icon_and_a_command_without_arguments(self):
        entry = self.desktop_entry()
        self.assertEqual(shlex.split(entry["Exec"]), ["quorlin"])
        self.assertEqual(entry["Categories"], "Utility;TextTools;")
        icon = entry["Icon"]
        self.assertTrue(os.path.isfile(self.installed(
            ARGS.datadir, "icons", "hicolor", "32x32", "apps", icon + ".png")))

    def test_screen_reader_reads_every_control_of_the_running_program(self):
        session = desktop_session.Session()
        self.addCleanup(session.close)
        # The desktop's way in: the entry's command, found on the PATH, run
        # in a folder that holds nothing of the build.
        elsewhere = tempfile.mkdtemp(dir=self.work)
        command = shlex.split(self.desktop_entry()["Exec"])
        session.env["PATH"] = self.installed(ARGS.bindir) + os.pathsep + "/usr/bin:/bin"
        program = session.start([shutil.which(command[0], path=session.env["PATH"])]
                                + command[1:], cwd=elsewhere,
                                extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})

        os.environ.update(DISPLAY=session.env["DISPLAY"],
                          DBUS_SESSION_BUS_ADDRESS=session.env["DBUS_SESSION_BUS_ADDRESS"])
        import pyatspi  # connects to the bus named in the environment as it loads
        from gi.repository import GLib

        def application():
            if program.poll() is not None:
                raise AssertionError("the program ended early:\n" + session.output())
            try:
                desktop = pyatspi.Registry.getDesktop(0)
                for index in range(desktop.childCount):
                    app = desktop.getChildAtIndex(index)
                    if app is not None and app.get_process_id() == program.pid:
                        return app
            except GLib.Error:
                pass  # the registry is still starting, or the program registering
            return None

        def main_dialog():
            app = application()
            if app is None:
                return None
            for window in app:
                if window.getRoleName() == "dialog" and window.name == MAIN_TITLE:
                    return window
            return None

        dialog = desktop_session.wait_for("the main dialog on the accessibility bus",
                                          main_dialog)
        controls = list(dialog)
        self.assertEqual([(c.getRoleName(), c.name) for c in controls], MAIN_CONTROLS)

        def named(role, name):
            return next(c for c in controls if (c.getRoleName(), c.name) == (role, name))

        def press(accessible, action):
            actions = accessible.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            self.assertIn(action, names)
            actions.doAction(names.index(action))

        # The direction check box is named by its caption, which follows
        # the direction it now shows.
        direction = named("check box", DIRECTION_TO_ENCODED)
        press(direction, "Toggle")

        def renamed():
            direction.clear_cache()
            return direction.name == DIRECTION_TO_SOURCE
        desktop_session.wait_for("the direction check box's new name", renamed)
        self.assertFalse(direction.getState().contains(pyatspi.STATE_CHECKED))

        press(named("push button", "退出"), "Press")
        desktop_session.wait_for("the program to end", lambda: program.poll() is not None)
        self.assertEqual(program.returncode, 0, session.output())


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    for name in ("cmake", "build-dir", "app-id", "bindir", "datadir", "mandir", "icon-sizes"):
        parser.add_argument("--" + name, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
