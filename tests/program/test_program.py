"""Tests of the real program, as a player meets it. KRUMHOLT_BUILD names the build directory."""

import array
import itertools
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from desktop import PATIENCE, STILL, Desktop, alike, changing, end, still, wait_until

BUILD = Path(os.environ["KRUMHOLT_BUILD"]).resolve()


# How far behind the computer's clock the game's may run: it reads the time once a second of its own.
CLOCK_LAG = 5


def like(first, second, ignoring=None):
    """Drawn whole again, a frame may round its blending a level apart from one drawn in parts."""
    return first.close_to(second, 1, ignoring)


class ProgramTest(unittest.TestCase):
    """Gives the program a new home, and nothing of the desktop that the tests were started from."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.documents = self.home / ".local/share/krumholt"
        self.program = BUILD / "krumholt"
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            # The graphics driver keeps its compiled shaders under the account's home from the password
            # database, unless this says otherwise. Here each run starts with none, as on a new machine.
            "XDG_CACHE_HOME": str(self.home / ".cache"),
            "SDL_AUDIODRIVER": "dummy",
        }

    def open_desktop(self):
        self.desktop = self.enterContext(Desktop())
        self.environment["DISPLAY"] = self.desktop.display

    def start(self, *options):
        with open(self.home / "console.txt", "w") as console:
            self.game = subprocess.Popen(
                [self.program, *options], env=self.environment, cwd=self.home, stdout=console, stderr=console
            )
        self.addCleanup(end, self.game)

    def console(self):
        return (self.home / "console.txt").read_text()

    def wait_for(self, what, condition):
        """Answers what the condition answered once it held. It is asked nothing more after that."""
        result = None

        def holds():
            nonlocal result
            result = condition()
            return result or self.game.poll() is not None

        wait_until(holds)
        self.assertTrue(result or self.game.poll() is None, f"the game ended before {what}:\n{self.console()}")
        self.assertTrue(result, f"waited in vain for {what}:\n{self.console()}")
        return result

    def start_to_title_menu(self, *options):
        self.start(*options)
        self.wait_for("the first settings", (self.documents / "setting.json").exists)
        return self.wait_for("the window", lambda: self.desktop.find_window("Krumholt vs Pobbler"))

    def enter_stage_one(self, window):
        """Returns its score file. The stage makes it as it opens. Until its button has faded in we keep
        clicking, on its two ends in turn, so that no late clicks make a double tap in the stage."""
        best = self.documents / "Stage01.data"
        stage_button = itertools.cycle([(80, 70), (125, 70)])
        window.click((240, 170))  # PLAY
        self.wait_for("stage 1", lambda: best.exists() or window.click(next(stage_button)))
        return best

    def pause(self, window):
        """Returns the paused stage once the tweens that run on under the panel have ended. Until it stands
        still we keep clicking the pause button, at two points that the panel's Resume does not cover
        and too far apart to make a double tap on the world, should the button not be there yet."""
        on_the_pause_button = itertools.cycle([(2, 5), (2, 45)])

        def paused():
            window.click(next(on_the_pause_button))
            is_still = still(window)  # from the click on
            wait_until(lambda: is_still() is not None, patience=STILL * 3)
            return is_still()

        return self.wait_for("the paused stage to stand still", paused)

    def expect_shown_again_as_it_was(self, window):
        """Hides and shows the window once it stands still, and waits until it shows what it showed
        before. If it never does, says how they differ and leaves both pictures beside the test's log."""
        since = time.time() - CLOCK_LAG
        shown = self.wait_for("the screen to stand still", still(window))
        window.hide_and_show()
        clock = window.box(200, 0, 80, 20)

        def ignoring():
            """The paused stage's clock, should it have turned its minute meanwhile."""
            return clock if time.localtime(since).tm_min != time.localtime().tm_min else None

        wait_until(lambda: like(window.picture(), shown, ignoring()) or self.game.poll() is not None)
        now = window.picture()
        if like(now, shown, ignoring()):
            return
        folder = BUILD / "Testing/Temporary"
        folder.mkdir(parents=True, exist_ok=True)
        name = self.id().rsplit(".", 1)[-1]
        shown.save(shown_file := folder / f"{name}.before.png")
        now.save(now_file := folder / f"{name}.after.png")
        self.fail(
            f"the window shown again differs from what it showed: {now.difference(shown, ignoring())}. "
            f"It showed {shown_file}, and now shows {now_file}.\n{self.console()}"
        )

    def expect_exit(self, status):
        self.assertEqual(self.game.wait(PATIENCE), status, self.console())

    def expect_failure(self, naming):
        self.expect_exit(1)
        self.assertIn(naming, self.console().splitlines()[-1])


class Playing(ProgramTest):
    def test_stage_one_is_cleared_with_the_mouse_in_a_tall_window(self):
        sound = self.home / "sound.raw"
        self.environment.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(sound))
        self.open_desktop()
        window = self.start_to_title_menu()
        self.assertEqual(window.size(), (960, 640))
        window.resize(540, 900)

        best = self.enter_stage_one(window)
        self.assertEqual(best.read_text(), "0")

        window.drag((150, 240), (30, 250))
        self.wait_for("the clear", lambda: best.read_text() != "0")
        self.assertEqual(best.read_text(), "14000")  # the strike, and nine hammers left

        window.close()
        self.expect_exit(0)
        self.assertGreater(max(array.array("h", sound.read_bytes())), 1000, "nothing was heard")

    def test_a_window_shown_again_shows_just_what_its_changed_parts_left_on_the_screen(self):
        # Without a graphics card, only what changed in a frame goes to the screen. Showing the window
        # again shows all of it, which must match what those parts built up.
        self.open_desktop()
        window = self.start_to_title_menu()
        self.enter_stage_one(window)
        self.wait_for("the stage to be drawn", changing(window))
        paused = self.pause(window)

        sound_button = window.box(74, 15, 40, 40)
        window.click((94, 35))  # mute, which changes the sound button alone
        self.wait_for("the sound button to change", lambda: not alike(window.picture(), paused, sound_button))
        self.expect_shown_again_as_it_was(window)
        window.close()
        self.expect_exit(0)

    def test_options_stand_in_for_the_settings_and_no_sound_device_is_needed(self):
        self.environment.update(SDL_AUDIODRIVER="no-such-driver", LANG="en_US.UTF-8")
        self.documents = self.home / "my games"
        self.open_desktop()
        self.start_to_title_menu("--documents", "my games", "--language", "ja").close()
        self.expect_exit(0)
        self.assertIn("ja", self.console().splitlines())  # a first run prints its language
        self.assertFalse((self.home / ".local/share/krumholt").exists())


class Refusing(ProgramTest):
    def test_without_a_display_one_line_points_to_playtest(self):
        self.start()
        self.expect_failure("playtest")
        self.assertEqual(len(self.console().splitlines()), 1)

    def test_help_and_mistakes_both_give_the_usage(self):
        for options, succeeds in [("--help", True), ("--cheat", False), ("--language fr", False)]:
            with self.subTest(options):
                self.start(*options.split())
                self.assertEqual(self.game.wait(PATIENCE) == 0, succeeds)
                for word in ["Usage", "--language", "--platform", "--documents", "--fullscreen"]:
                    self.assertIn(word, self.console())

    def test_a_missing_font_is_named_by_its_package(self):
        no_fonts = self.home / "fonts.conf"
        no_fonts.write_text("<fontconfig><cachedir>~/fonts</cachedir></fontconfig>")
        self.environment["FONTCONFIG_FILE"] = str(no_fonts)
        self.open_desktop()
        self.start()
        self.expect_failure("Install the package fonts-")


class Installed(ProgramTest):
    def setUp(self):
        super().setUp()
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.home / "first"], check=True, capture_output=True)
        prefix = (self.home / "first").rename(self.home / "moved")
        self.resources = prefix / "share/krumholt"
        self.program = self.home / "link"
        self.program.symlink_to(prefix / "bin/krumholt")
        self.open_desktop()

    def test_the_desktop_menu_finds_its_entry_its_icons_and_its_description(self):
        prefix = self.home / "moved"
        [entry] = (prefix / "share/applications").glob("*.desktop")
        identifier = entry.stem
        metainfo = prefix / f"share/metainfo/{identifier}.metainfo.xml"
        self.assertEqual(validate("desktop-file-validate", entry), "")
        for check, target in [("validate", metainfo), ("validate-tree", prefix)]:
            with self.subTest(check):
                report = validate("appstreamcli", check, "--pedantic", "--no-net", target)
                self.assertNotRegex(report, r"(?m)^[EWIP]: ", report)

        fields = dict(line.split("=", 1) for line in entry.read_text().splitlines() if "=" in line)
        self.assertTrue((prefix / "bin" / fields["Exec"]).is_file())
        self.assertEqual(fields["Icon"], identifier)
        self.assertEqual(fields["Terminal"], "false")
        self.assertIn("Game", fields["Categories"].split(";"))
        for key in ["Name[ja]", "Comment[ja]"]:
            self.assertRegex(fields[key], "[ぁ-ヿ]", key)
        launchable = f"<launchable type=\"desktop-id\">{identifier}.desktop</launchable>"
        self.assertIn(launchable, metainfo.read_text())

        icons = prefix / "share/icons/hicolor"
        for size in [16, 24, 32, 48, 64, 128, 256]:
            with self.subTest(size=size):
                header = (icons / f"{size}x{size}/apps/{identifier}.png").read_bytes()[:24]
                self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual((int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")), (size, size))
        self.assertIn("<svg ", (icons / f"scalable/apps/{identifier}.svg").read_text())

    def test_it_finds_its_own_resources_and_names_those_that_are_missing(self):
        self.start_to_title_menu().close()
        self.expect_exit(0)

        music = self.resources / "assets/sounds/bgm.wav"
        music.unlink()
        self.start()
        self.expect_failure("moved/share/krumholt/assets/sounds/bgm.wav")

        shutil.rmtree(self.resources)
        self.start()
        self.expect_failure("moved/share/krumholt")


def validate(*command):
    """What a validator says, which fails the test if it finds a fault."""
    done = subprocess.run(command, capture_output=True, text=True)
    report = done.stdout + done.stderr
    if done.returncode != 0:
        raise AssertionError(report)
    return report


if __name__ == "__main__":
    unittest.main()
