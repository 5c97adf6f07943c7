"""End to end: the Debian package installed on this machine, its file type known to the
desktop, and the installed program opening a .dey file named on its command line. The
package is removed again whatever happens.

    dbus-run-session -- python3 test_package.py PATH/TO/PACKAGE_DIR

Exits 77 (skipped) where packages cannot be installed: not root, no apt-get, or a
deyroute package of the user's own already installed."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from xsession import Display, Program, wait_for

PACKAGE = None
EXAMPLE = "1,2=7;\n1,3=9;\n2,12=5;"
APT_ENV = dict(os.environ, DEBIAN_FRONTEND="noninteractive")


def installed(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package], capture_output=True, text=True)
    return result.returncode == 0 and result.stdout.endswith("installed") and "not-installed" not in result.stdout


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=300,
                          env=APT_ENV).stdout


class InstalledPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Only what the machine already has: the dependencies are installed for the build.
        run("apt-get", "install", "-y", "--no-install-recommends", PACKAGE)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["apt-get", "remove", "-y", "--purge", "deyroute"], env=APT_ENV,
                       capture_output=True, timeout=300)

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.sample = os.path.join(self.folder, "graph.dey")
        with open(self.sample, "wb") as file:
            file.write(b"1,2=7;\r\n1,3=9;\r\n2,12=5;")

    def test_declares_its_qt_dependencies(self):
        depends = run("dpkg-query", "-W", "-f=${Depends}", "deyroute")
        for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6"):
            self.assertIn(library, depends)

    def test_installs_to_the_standard_places(self):
        files = run("dpkg", "-L", "deyroute").split()
        for path in ("/usr/bin/deyroute", "/usr/share/applications/deyroute.desktop",
                     "/usr/share/mime/packages/deyroute.xml",
                     "/usr/share/icons/hicolor/scalable/apps/deyroute.svg",
                     "/usr/share/icons/hicolor/48x48/apps/deyroute.png"):
            self.assertIn(path, files)
        run("desktop-file-validate", "/usr/share/applications/deyroute.desktop")

    def test_desktop_knows_the_file_type_and_its_program(self):
        self.assertEqual(run("xdg-mime", "query", "filetype", self.sample).strip(), "text/x-dey")
        self.assertEqual(run("xdg-mime", "query", "default", "text/x-dey").strip(), "deyroute.desktop")

    def test_installed_program_opens_a_file_named_at_start(self):
        with Display() as display, Program(display, "/usr/bin/deyroute", [self.sample]) as program:
            edges = sorted(program.controls("text"), key=lambda t: program.extents(t)[0])[0]
            wait_for("the edge list from the file", lambda: program.text_of(edges) == EXAMPLE)


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(77)


if __name__ == "__main__":
    folder = sys.argv.pop(1)
    packages = sorted(glob.glob(os.path.join(folder, "deyroute_*.deb")), key=os.path.getmtime)
    if not packages:
        sys.exit(f"no package in {folder}")
    PACKAGE = os.path.abspath(packages[-1])
    if os.geteuid() != 0 or not shutil.which("apt-get"):
        skip("installing a package needs root and apt-get")
    if installed("deyroute"):
        skip("a deyroute package is installed on this machine already; leaving it alone")
    unittest.main(verbosity=2)
