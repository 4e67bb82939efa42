#!/usr/bin/env python3
"""The lobby against the real qx-server, as a player meets it: qx-client runs
headless from "InitialScene", taps through the lobby by object names, and its
--state-out lines are read back. The server runs on a fixed Korean day (its
clock file), so a claim and a second claim fall on the same day.

    lobby_test.py QX_CLIENT QX_SERVER ASSETS CONTENT
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_test import ASSETS, CLIENT, CONTENT, SERVER, Server, free_port  # noqa: E402
from state_follower import StateFollower  # noqa: E402

DAILY = "Popup_dailyReward/Box/"
MAIL = "Popup_mail/Box/"
FIRST_ROW = MAIL + "Mails/Viewport/Content/MailContent/"
DAY_ONE_COINS = 100  # content/daily-rewards.json


class ClockedServer(Server):
    """The real server reading its time from a file: noon of one Korean day."""

    def start(self):
        clock = os.path.join(self.folder, "clock.txt")
        with open(clock, "w") as f:
            f.write("2026-03-05T12:00:00")
        self.process = subprocess.Popen(
            [SERVER, "--host", "127.0.0.1", "--port", str(self.port), "--db",
             os.path.join(self.folder, "server.db"), "--content", CONTENT, "--clock-file", clock],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = self.process.stdout.readline()
        if "listening" not in line:
            raise RuntimeError("qx-server did not start: " + line)

    def admin(self, *args):
        out = subprocess.run([SERVER, "--db", os.path.join(self.folder, "server.db"), "--content", CONTENT,
                              "admin", *args], capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            raise RuntimeError("admin %s failed: %s%s" % (args, out.stdout, out.stderr))


class LobbyTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # One player for every test: a first run plays the tutorial, after which
        # every start lands in the lobby.
        cls.tmp = tempfile.mkdtemp(prefix="qx-lobby-e2e-")
        cls.server = ClockedServer(cls.tmp, free_port())
        cls.server.start()
        cls.data = os.path.join(cls.tmp, "device")
        first = cls.run_client("1 wait-scene 03_PuzzleScene\n", "tutorial")
        assert first[-1]["scene"] == "03_PuzzleScene", first[-1]
        with open(os.path.join(cls.data, "UserInfo.json"), encoding="utf-8") as f:
            cls.user_id = json.load(f)["userId"]

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    @classmethod
    def start_client(cls, script, name, data=None):
        script_file = os.path.join(cls.tmp, name + ".txt")
        with open(script_file, "w", encoding="utf-8") as f:
            f.write(script)
        state = StateFollower()
        process = state.start(
            [CLIENT, "--headless", "--assets", ASSETS, "--server", cls.server.url(), "--data",
             data or cls.data, "--scene", "InitialScene", "--script", script_file, "--state-out", state.path])
        return process, state

    @classmethod
    def run_client(cls, script, name, data=None):
        process, state = cls.start_client(script, name, data)
        out, _ = process.communicate(timeout=300)
        if process.returncode != 0:
            raise AssertionError("qx-client failed:\n" + out)
        return state.lines()

    @staticmethod
    def opened(lines, popup):
        return sum(1 for l in lines if l["event"] == "popup" and l["name"] == popup and l["open"])

    def test_1_the_daily_reward_is_claimed_once_and_a_second_claim_that_day_is_refused(self):
        # A second device copy of the same player opens the reward before the
        # first claims, so it still offers day 1; it claims only once told to.
        second_data = self.data + "-second"
        shutil.copytree(self.data, second_data)
        go = os.path.join(self.tmp, "claimed")
        late, late_state = self.start_client(
            "1 wait-scene 01_LobbyScene\n2 tap Btn_dailyReward\n3 wait %sBtn_receive\n"
            "4 wait-file %s\n5 tap %sBtn_receive\n6 wait Popup_error/Box/Btn_ok\n" % (DAILY, go, DAILY),
            "late", second_data)
        if not late_state.wait_for(lambda lines: self.opened(lines, "Popup_dailyReward")):
            late.kill()
            self.fail("the late copy never opened the reward:\n" + late.communicate()[0])

        claim = self.run_client(
            "1 wait-scene 01_LobbyScene\n2 tap Btn_dailyReward\n3 wait %sBtn_receive\n"
            "4 tap %sBtn_receive\n5 wait Popup_receive/Background/Btn_ok\n" % (DAILY, DAILY), "claim")
        self.assertEqual(claim[-1]["scene"], "01_LobbyScene")
        self.assertEqual(self.opened(claim, "Popup_receive"), 1)
        self.assertEqual(claim[-1]["user"]["coins"], DAY_ONE_COINS)
        self.assertTrue(any(l["event"] == "save" and l["where"] == "server" for l in claim))

        open(go, "w").close()
        out, _ = late.communicate(timeout=300)
        self.assertEqual(late.returncode, 0, out)
        refused = late_state.lines()
        self.assertIn("Popup_error", refused[-1]["popups"])
        self.assertNotIn("Popup_receive", refused[-1]["popups"])
        self.assertEqual(refused[-1]["user"]["coins"], 0)  # nothing credited locally

        # The next start on the same day offers nothing: the badge and the
        # button stay quiet and the coins stay as the server counted them.
        again = self.run_client("1 wait-scene 01_LobbyScene\n2 tap Btn_dailyReward\n"
                                "3 wait %sGrid\n30 pause\n" % DAILY, "again")
        self.assertEqual(self.opened(again, "Popup_receive"), 0)
        self.assertEqual(again[-1]["user"]["coins"], DAY_ONE_COINS)

    def test_2_mail_sent_by_the_admin_is_received_and_credited_and_a_duplicate_becomes_coins(self):
        before = self.run_client("1 wait-scene 01_LobbyScene\n", "before")[-1]["user"]["coins"]
        self.server.admin("send-mail", "--user", self.user_id, "--item", "4", "--count", "300",
                          "--title", "주간 랭킹 보상")
        one = self.run_client(
            "1 wait-scene 01_LobbyScene\n2 tap Btn_mail\n3 wait %sBtn_receiveMail\n"
            "4 tap %sBtn_receiveMail\n5 wait Popup_receive/Background/Btn_ok\n" % (FIRST_ROW, FIRST_ROW),
            "one")
        self.assertEqual(self.opened(one, "Popup_mail"), 1)
        self.assertEqual(self.opened(one, "Popup_receive"), 1)
        self.assertEqual(one[-1]["user"]["coins"], before + 300)

        # The default profile picture, which every player owns, becomes 10 coins;
        # receive-all takes it and leaves the mail received above alone.
        self.server.admin("send-mail", "--user", self.user_id, "--item", "1", "--count", "1",
                          "--title", "프로필 선물")
        rest = self.run_client(
            "1 wait-scene 01_LobbyScene\n2 tap Btn_mail\n3 wait %sBtn_receiveAll\n"
            "4 tap %sBtn_receiveAll\n5 wait Popup_receive/Background/Btn_ok\n" % (MAIL, MAIL), "rest")
        self.assertEqual(self.opened(rest, "Popup_receive"), 1)
        self.assertEqual(rest[-1]["user"]["coins"], before + 300 + 10)

        # Nothing is left to take, and the coins stay on the next start.
        later = self.run_client("1 wait-scene 01_LobbyScene\n2 tap Btn_mail\n3 wait %sMails\n"
                                "30 pause\n" % MAIL, "later")
        self.assertEqual(self.opened(later, "Popup_receive"), 0)
        self.assertEqual(later[-1]["user"]["coins"], before + 310)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
