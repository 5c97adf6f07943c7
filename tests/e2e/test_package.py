"""End to end: the Debian package as Debian and a desktop see it, checked without
installing it. The package is unpacked into a temporary folder; its file type is looked up
in a MIME database built there; the unpacked program opens a .dey file named at start.
Nothing outside temporary folders is written.

    dbus-run-session -- python3 test_package.py PATH/TO/PACKAGE_DIR
"""

import glob
import os
import subprocess
import sys
import tempfile
import unittest

from xsession import Display, Program, wait_for

PACKAGE = None
EXAMPLE = "1,2=7;\n1,3=9;\n2,12=5;"
INSTALLED_FILES = (
    "usr/bin/deyroute",
    "usr/share/applications/deyroute.desktop",
    "usr/share/mime/packages/deyroute.xml",
    "usr/share/metainfo/deyroute.metainfo.xml",
    "usr/share/man/man1/deyroute.1.gz",
    "usr/share/doc/deyroute/copyright",
    "usr/share/doc/deyroute/changelog.gz",
    "usr/share/icons/hicolor/scalable/apps/deyroute.svg",
    "usr/share/icons/hicolor/48x48/apps/deyroute.png",
)


def run(*command, env=None, check=True):
    return subprocess.run(command, check=check, capture_output=True, text=True, timeout=300,
                          env=env)


class UnpackedPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="deyroute-package-")
        cls.root = os.path.join(cls.folder.name, "root")
        run("dpkg-deb", "-x", PACKAGE, cls.root)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def unpacked(self, path):
        return os.path.join(self.root, path)

    def write_sample(self):
        sample = os.path.join(self.folder.name, "graph.dey")
        with open(sample, "wb") as file:
            file.write(b"1,2=7;\r\n1,3=9;\r\n2,12=5;")
        return sample

    def test_files_are_in_the_standard_places(self):
        for path in INSTALLED_FILES:
            self.assertTrue(os.path.isfile(self.unpacked(path)), path)
        run("desktop-file-validate", self.unpacked("usr/share/applications/deyroute.desktop"))

    def test_lintian_finds_no_error_and_no_warning(self):
        output = run("lintian", "--no-tag-display-limit", PACKAGE, check=False).stdout
        findings = [line for line in output.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(findings, [])

    def test_software_centres_accept_the_metadata(self):
        run("appstreamcli", "validate", "--no-net",
            self.unpacked("usr/share/metainfo/deyroute.metainfo.xml"))

    def test_man_shows_the_manual_page(self):
        result = run("man", "--warnings", "-P", "cat", "-l",
                     self.unpacked("usr/share/man/man1/deyroute.1.gz"),
                     env=dict(os.environ, MANWIDTH="80", LANG="C.UTF-8"))
        self.assertEqual(result.stderr, "")
        for heading in ("NAME", "SYNOPSIS", "FILE FORMAT", "1,2=7;"):
            self.assertIn(heading, result.stdout)
        # A request glued to the end of a sentence is printed instead of obeyed.
        self.assertNotRegex(result.stdout, r"\.(PP|TP|IP|SH|SS|BR|B|I|RS|RE)\b")

    def test_dependencies_resolve_and_name_the_linked_libraries(self):
        depends = run("dpkg-deb", "-f", PACKAGE, "Depends").stdout
        for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libqt6svg6", "graphviz"):
            self.assertIn(library, depends)
        # A simulation changes nothing on the machine; it fails when a dependency is
        # not to be had.
        # No lock taken and apt's package cache kept in memory, so that not even apt's own
        # files are rewritten.
        result = run("apt-get", "install", "--simulate", "--no-install-recommends",
                     "-o", "Debug::NoLocking=true", "-o", "Dir::Cache::pkgcache=",
                     "-o", "Dir::Cache::srcpkgcache=", PACKAGE,
                     env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
        self.assertIn("Inst deyroute", result.stdout)

    def test_desktop_knows_the_file_type_and_its_program(self):
        # A desktop of our own: the unpacked tree first among the data folders and on the
        # path (a desktop lists no program it cannot find), empty folders for the user's
        # own settings.
        share = self.unpacked("usr/share")
        # What the package's triggers do on installing, done to the unpacked tree instead.
        run("update-mime-database", os.path.join(share, "mime"))
        run("update-desktop-database", os.path.join(share, "applications"))
        home = os.path.join(self.folder.name, "home")
        desktop = dict(os.environ, XDG_DATA_DIRS=f"{share}:/usr/share",
                       XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_CONFIG_DIRS=os.path.join(home, "config-dirs"), GIO_USE_VFS="local",
                       PATH=self.unpacked("usr/bin") + os.pathsep + os.environ["PATH"])
        sample = self.write_sample()

        info = run("gio", "info", "--attributes=standard::content-type", sample, env=desktop)
        self.assertIn("standard::content-type: text/x-dey", info.stdout)
        with open(os.path.join(share, "mime", "subclasses")) as subclasses:
            self.assertIn("text/x-dey text/plain", subclasses.read().splitlines())
        programs = run("gio", "mime", "text/x-dey", env=desktop).stdout
        self.assertIn("Default application for “text/x-dey”: deyroute.desktop", programs)

    def test_unpacked_program_opens_a_file_named_at_start(self):
        sample = self.write_sample()
        with Display() as display, Program(display, self.unpacked("usr/bin/deyroute"),
                                           [sample]) as program:
            edges = sorted(program.controls("text"), key=lambda t: program.extents(t)[0])[0]
            wait_for("the edge list from the file", lambda: program.text_of(edges) == EXAMPLE)
            # Graphviz finds its layout plugin as installed, not only in the build tree.
            picture = program.control(None, "Граф")
            wait_for("the picture of the file", lambda: picture.description.startswith(
                "Узлов: 4, ветвей: 3. Кратчайший путь: 1 2 12, стоимость 12"))


if __name__ == "__main__":
    folder = sys.argv.pop(1)
    packages = sorted(glob.glob(os.path.join(folder, "deyroute_*.deb")), key=os.path.getmtime)
    if not packages:
        sys.exit(f"no package in {folder}")
    PACKAGE = os.path.abspath(packages[-1])
    unittest.main(verbosity=2)
