"""Runs scripts/lexsrv-client against the built lexsrv on a private session bus.

Run under dbus-run-session, with LEXSRV and LVTRANS naming the programs of
the run directory and XDG_DATA_HOME and XDG_CONFIG_HOME naming directories
of the test's own, where the server writes its registration: the test
command (ctest) sets them all. The client's answers are compared with
what lvtrans makes of the same text and document.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import dbus

CLIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lexsrv-client")
BUS_NAME = "org.varnemont.Tessaline"


def run(program, *arguments, stdin=b""):
    return subprocess.run([program, *arguments], input=stdin, capture_output=True, timeout=300)


def client(*arguments, stdin=b""):
    return run(CLIENT, *arguments, stdin=stdin)


def lvtrans(*arguments, stdin=b""):
    return run(os.environ["LVTRANS"], *arguments, stdin=stdin)


def name_owned():
    return dbus.SessionBus().name_has_owner(BUS_NAME)


class LexsrvClientTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME"):
            shutil.rmtree(os.environ[variable], ignore_errors=True)
            os.makedirs(os.environ[variable])
        # With no server running and none installed, the client says so.
        cls.unreachable = client("--from", "en", "--to", "es", "The cat sleeps.")
        cls.server = subprocess.Popen([os.environ["LEXSRV"]])
        deadline = time.monotonic() + 60
        while not name_owned() and time.monotonic() < deadline:
            time.sleep(0.1)

    @classmethod
    def tearDownClass(cls):
        cls.server.send_signal(signal.SIGTERM)
        cls.server.wait(timeout=60)

    def setUp(self):
        self.assertTrue(name_owned(), "the server did not take its bus name")
        self.directory = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.directory)

    def assertSucceeded(self, result):
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stderr, b"")

    def test_texts_come_back_as_lvtrans_translates_them(self):
        texts = ["Where do you live? I don't know.",
                 "The café → 🐈 is near the station.",
                 "It costs 5 € … “really”."]
        result = client("--from", "en", "--to", "es", *texts)
        self.assertSucceeded(result)
        expected = lvtrans("--from", "en", "--to", "es", stdin="\n".join(texts).encode() + b"\n")
        self.assertSucceeded(expected)
        self.assertEqual(result.stdout.decode(), expected.stdout.decode())
        self.assertTrue(result.stdout.decode().startswith("¿Dónde vives? No sé.\n"))

    def test_standard_input_is_translated_line_by_line_with_its_line_ends(self):
        lines = "Where do you live?\r\n\nThe dog runs! It sleeps.".encode()
        result = client("--from", "en", "--to", "es", "--option", "address=FORMAL",
                        stdin=lines)
        self.assertSucceeded(result)
        expected = lvtrans("--from", "en", "--to", "es", "--option", "Address=Formal",
                           stdin=lines)
        self.assertSucceeded(expected)
        self.assertEqual(result.stdout.decode(), expected.stdout.decode())
        self.assertTrue(result.stdout.decode().startswith("¿Dónde vive usted?\r\n\n"))

    def test_a_document_is_translated_as_lvtrans_translates_it(self):
        source = os.path.join(self.directory, "letter.en.txt")
        with open(source, "w", encoding="utf-8") as file:
            file.write("The black cat sleeps.\n\nWhere do you live? The café → 🐈.\n")
        # A name the engine's text holds leads to its file.
        target = os.path.join(self.directory, "letter € “es”.txt")
        expected = os.path.join(self.directory, "expected.es.txt")
        self.assertSucceeded(client("--from", "en", "--to", "es", "--document", source, target))
        self.assertEqual(
            lvtrans("--from", "en", "--to", "es", "--document", source, expected).returncode, 0)
        with open(target, "rb") as written, open(expected, "rb") as wanted:
            self.assertEqual(written.read(), wanted.read())

    def test_refusals_are_said_in_words_with_a_status(self):
        outside = os.path.join(self.directory, "out.txt")
        cases = [
            (self.unreachable, 1, "the translation server cannot be reached"),
            (client("--from", "en", "--to", "es", "--option", "Address=bogus", "x"), 1,
             'the option "Address" has no value "bogus"'),
            (client("--from", "en", "--to", "es", "--option", "Colour=Red", "x"), 1,
             'no option "Colour"'),
            (client("--from", "es", "--to", "es", "x"), 1,
             "the direction Spanish -> Spanish is not installed"),
            (client("--from", "en", "--to", "es", "--document", "/etc/hostname", outside), 1,
             'the server refused the source "/etc/hostname" (error 513)'),
            (client("--from", "en", "--to", "xx", "x"), 2, 'unknown language "xx"'),
            (client("x"), 2, "--from and --to are needed"),
        ]
        for result, status, words in cases:
            message = result.stderr.decode()
            self.assertEqual(result.returncode, status, message)
            self.assertIn(words, message)
            self.assertEqual(result.stdout, b"")
        self.assertFalse(os.path.exists(outside))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
