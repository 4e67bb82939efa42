"""The sound service's template, made by the start-up once its data chain has
finished: the music player first, the effect player second."""

from qxlayout.core import comp, obj

SOUND_MANAGER = "00_GAME/SoundManager"


def sound_manager():
    return obj("SoundManager", None, [
        comp("AudioSource", loop=True, playOnAwake=False),
        comp("AudioSource", loop=False, playOnAwake=False),
        comp("SoundManager"),
    ])


def layouts():
    return {"resources/%s.json" % SOUND_MANAGER: sound_manager()}
