#!/usr/bin/env python3
"""The cloud account as a player meets it, against the real qx-server: on one
device the game is saved and linked to a new id in the home's settings; a
second device (a fresh data folder) restores that id and lands in the home
with the same progress. Ids and passwords that break the rule, and linking
before the id check, are refused without reaching the server.

    home_cloud_test.py QX_CLIENT QX_SERVER ASSETS CONTENT
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_test import ASSETS, CLIENT, CONTENT, SERVER, free_port, read_state  # noqa: E402
from state_follower import StateFollower  # noqa: E402

TO_SETTINGS = ("1 wait-scene 01_LobbyScene\n5 tap Btn_normalMode\n6 wait-scene HomeScene\n"
               "40 tap Btn_setting\n41 wait Popup_setting\n")
TO_LINK = TO_SETTINGS + "60 tap Popup_setting/Box/Btn_cloud\n61 wait Popup_cloud1\n"
# Saves the game to the server by hand, then opens the link popup.
SAVE_AND_LINK = (TO_SETTINGS + "45 tap Popup_setting/Box/Btn_saveData\n"
                 "90 tap Popup_setting/Box/Btn_cloud\n91 wait Popup_cloud1\n")


def typed(frame, field, text):
    return "%d tap %s\n%d text %s\n" % (frame, field, frame + 5, text)


class HomeCloudTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.port = free_port()
        cls.server = subprocess.Popen(
            [SERVER, "--host", "127.0.0.1", "--port", str(cls.port), "--db",
             os.path.join(cls.tmp.name, "server.db"), "--content", CONTENT],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = cls.server.stdout.readline()
        if "listening" not in line:
            raise RuntimeError("qx-server did not start: " + line)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(timeout=20)
        cls.tmp.cleanup()

    def client(self, device, script, frames=None):
        """Runs qx-client headless on a device's data folder; returns the state lines."""
        data = os.path.join(self.tmp.name, device)
        state = os.path.join(self.tmp.name, device + ".jsonl")
        path = os.path.join(self.tmp.name, device + ".script")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script)
        cmd = [CLIENT, "--headless", "--assets", ASSETS, "--server",
               "http://127.0.0.1:%d/" % self.port, "--data", data, "--state-out", state,
               "--script", path]
        if frames:
            cmd += ["--frames", str(frames)]
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
        self.assertEqual(done.returncode, 0, done.stdout[-3000:] + done.stderr[-3000:])
        return read_state(state)

    def start_client(self, device, script):
        """Starts qx-client without waiting; returns the process and its followed state."""
        data = os.path.join(self.tmp.name, device)
        state = StateFollower()
        path = os.path.join(self.tmp.name, device + ".script")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script)
        process = state.start(
            [CLIENT, "--headless", "--assets", ASSETS, "--server", "http://127.0.0.1:%d/" % self.port,
             "--data", data, "--state-out", state.path, "--script", path])
        return process, state

    def record(self, device):
        with open(os.path.join(self.tmp.name, device, "UserInfo.json"), encoding="utf-8") as f:
            return json.load(f)

    def new_device_in_the_lobby(self, device):
        self.client(device, "1 wait-scene 03_PuzzleScene\n")  # the first run plays the tutorial

    def test_a_linked_game_is_restored_on_a_second_device(self):
        self.new_device_in_the_lobby("first")
        # Progress of the first device, as a saved game would have it.
        path = os.path.join(self.tmp.name, "first", "UserInfo.json")
        record = self.record("first")
        record.update(placePuzzleLevel=6, lastWorkIdx=5, nextWorkIdx=6, coinNum=777, isTempData=False)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)

        link = (SAVE_AND_LINK +
                typed(100, "Popup_cloud1/Box/Input_id", "homeCloud77") +
                "120 tap Popup_cloud1/Box/Btn_check\n123 wait-gone Popup_connecting\n" +
                typed(200, "Popup_cloud1/Box/Input_pw", "pass1234") +
                "220 tap Popup_cloud1/Box/Btn_connect\n223 wait-gone Popup_connecting\n")
        first = self.client("first", link)
        self.assertEqual(first[-1]["scene"], "HomeScene")
        self.assertNotIn("Popup_cloud1", first[-1]["popups"], "the link popup closes once linked")
        self.assertEqual(self.record("first")["cloud_id"], "homeCloud77")
        toasts = [l["text"] for l in first if l["event"] == "toast"]
        self.assertEqual(toasts, ["데이터가 성공적으로 저장되었습니다.", "사용 가능한 아이디입니다.",
                                  "신규 연동이 완료되었습니다."])
        user_id = self.record("first")["userId"]

        self.new_device_in_the_lobby("second")
        self.assertNotEqual(self.record("second")["userId"], user_id)
        restore = (TO_LINK + "70 tap Popup_cloud1/Box/Btn_restore\n71 wait Popup_cloud3\n" +
                   typed(90, "Popup_cloud3/Box/Input_id", "homeCloud77") +
                   typed(110, "Popup_cloud3/Box/Input_pw", "pass1234") +
                   "130 tap Popup_cloud3/Box/Btn_connect3\n133 wait-gone Popup_connecting\n")
        second = self.client("second", restore, frames=700)
        scenes = [l["name"] for l in second if l["event"] == "scene"]
        self.assertEqual(scenes[-2:], ["HomeScene", "HomeScene"], "the restore loads the home again")
        user = second[-1]["user"]
        self.assertEqual(user["placePuzzleLevel"], 6)
        self.assertEqual(user["coins"], 777)
        self.assertEqual(second[-1]["popups"], [])
        self.assertIn("데이터 복원이 완료되었습니다.", [l["text"] for l in second if l["event"] == "toast"])

    def test_linking_refuses_what_breaks_the_rule_and_an_unchecked_id(self):
        self.new_device_in_the_lobby("third")
        attempts = (TO_LINK + typed(100, "Popup_cloud1/Box/Input_id", "short") +
                    "120 tap Popup_cloud1/Box/Btn_check\n123 wait-gone Popup_connecting\n" +
                    "140 tap Popup_cloud1/Box/Input_id\n" + "".join(
                        "%d key backspace\n" % (141 + i) for i in range(5)) +
                    "150 text valid0id\n" + typed(170, "Popup_cloud1/Box/Input_pw", "goodpass1") +
                    "190 tap Popup_cloud1/Box/Btn_connect\n")
        lines = self.client("third", attempts, frames=400)
        self.assertIn("Popup_cloud1", lines[-1]["popups"], "nothing was linked")
        self.assertEqual([l["text"] for l in lines if l["event"] == "toast"],
                         ["6자~20자의 영문, 숫자 아이디만 사용 가능합니다.", "아이디 중복을 확인해 주세요"])
        self.assertEqual(self.record("third")["cloud_id"], "")


    def test_a_link_the_server_refuses_is_not_shown_as_done(self):
        # The id is free when checked, and taken by another device before the link is sent.
        self.new_device_in_the_lobby("late")
        self.new_device_in_the_lobby("early")
        go = os.path.join(self.tmp.name, "taken")
        late_script = (TO_LINK + typed(100, "Popup_cloud1/Box/Input_id", "raceId0001") +
                       "120 tap Popup_cloud1/Box/Btn_check\n123 wait-gone Popup_connecting\n" +
                       typed(200, "Popup_cloud1/Box/Input_pw", "pass1234") +
                       "230 tap Popup_cloud1/Box/Btn_restore\n231 wait Popup_cloud3\n"
                       "232 wait-file %s\n240 tap Popup_cloud3/Box/Btn_exit\n"
                       "270 tap Popup_cloud1/Box/Btn_connect\n273 wait-gone Popup_connecting\n" % go)
        late, late_state = self.start_client("late", late_script)
        try:
            self.assertTrue(late_state.wait_for(lambda lines: any(
                l["event"] == "popup" and l["name"] == "Popup_cloud3" and l["open"] for l in lines)),
                "the late device never checked its id")
            early = (TO_LINK + typed(100, "Popup_cloud1/Box/Input_id", "raceId0001") +
                     "120 tap Popup_cloud1/Box/Btn_check\n123 wait-gone Popup_connecting\n" +
                     typed(200, "Popup_cloud1/Box/Input_pw", "pass5678") +
                     "220 tap Popup_cloud1/Box/Btn_connect\n223 wait-gone Popup_connecting\n")
            self.client("early", early)
            self.assertEqual(self.record("early")["cloud_id"], "raceId0001")
            open(go, "w").close()
            out, _ = late.communicate(timeout=300)
        finally:
            if late.poll() is None:
                late.kill()
        self.assertEqual(late.returncode, 0, out[-3000:])
        lines = late_state.lines()
        self.assertIn("Popup_cloud1", lines[-1]["popups"], "the link popup stays open")
        self.assertEqual(self.record("late")["cloud_id"], "")
        toasts = [l["text"] for l in lines if l["event"] == "toast"]
        self.assertIn("사용 가능한 아이디입니다.", toasts)
        self.assertEqual(toasts[-1], "이미 사용 중인 아이디이거나, 다른 아이디와 연동된 계정입니다.",
                         "the server's refusal is shown")
        self.assertNotIn("신규 연동이 완료되었습니다.", toasts)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
