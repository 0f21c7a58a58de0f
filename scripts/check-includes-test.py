#!/usr/bin/env python3
"""Runs scripts/check-includes.py on small planted trees: each broken rule
must fail it with its own message, and the allowed includes must pass."""
import pathlib
import subprocess
import sys
import tempfile

CHECKER = pathlib.Path(__file__).resolve().parent / "check-includes.py"

# Includes every rule lets through.
ALLOWED = [
    ("platform/physics/PhysicsSystem.cpp", '#include "platform/physics/detail/PhysicsWorld.h"'),
    ("platform/render/GlDevice.cpp", "#include <SDL.h>"),
    ("foundation/NewProfile.cpp", "#include <nlohmann/json.hpp>"),
    ("foundation/Pool.h", "#include <unordered_map>"),
    ("park/Park.cpp", '#include "bus_journey/BusManager.h"'),
    ("hud/MoneyLabel.h", "#include <glm/vec3.hpp>"),
    ("ads/AdsManager.cpp", '#include "foundation/NewProfile.h"'),
    ("content/Content.cpp", '#include "park/Park.h"'),
    ("app/Runner.cpp", '#include "app/Wiring.h"'),
    ("tests/park/ParkTest.cpp", "#include <gtest/gtest.h>"),
    ("tests/app/RunnerTest.cpp", '#include "app/Runner.h"'),
]

# (file, planted include, part of the message it must give)
PLANTED = [
    ("platform/core/Engine.cpp", '#include "foundation/NewProfile.h"', "platform/ includes the game folder foundation/"),
    ("platform/ui/Text.h", '#include "hud/MoneyLabel.h"', "platform/ includes the game folder hud/"),
    ("park/Park.cpp", "#include <SDL.h>", "third-party header SDL.h"),
    ("content/Roads.cpp", "#include <btBulletDynamicsCommon.h>", "third-party header btBulletDynamicsCommon.h"),
    ("hud/Label.cpp", '#include "stb_image_write.h"', "third-party header stb_image_write.h"),
    ("foundation/Pool.cpp", '#include "bus_journey/Bus.h"', "foundation/ includes bus_journey/"),
    ("foundation/Pool.cpp", '#include "content/Content.h"', "foundation/ includes content/"),
    ("bus_journey/Bus.cpp", '#include "content/Content.h"', "a subsystem includes content/"),
    ("ads/AdsManager.cpp", '#include "park/Park.h"', "ads/ includes park/"),
    ("ads/AdsManager.h", '  #  include "hud/PlayGroup.h"', "ads/ includes hud/"),
    ("content/Content.cpp", '#include "app/Wiring.h"', "includes app/"),
    ("content/Content.cpp", '#include "app/Runner.h"', "includes app/"),
    ("bus_journey/Bus.cpp", '#include "platform/physics/detail/PhysicsWorld.h"', "platform/physics/detail/"),
    ("platform/core/Engine.cpp", '#include "platform/physics/detail/PhysicsWorld.h"', "platform/physics/detail/"),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, line in files:
            path = pathlib.Path(root, rel)
            path.parent.mkdir(parents=True, exist_ok=True)
            with path.open("a") as out:
                out.write(line + "\n")
        done = subprocess.run([sys.executable, str(CHECKER), root], capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failures = []
    code, out = run(ALLOWED)
    if code != 0:
        failures.append(f"allowed includes were refused:\n{out}")
    for rel, line, message in PLANTED:
        code, out = run(ALLOWED + [(rel, line)])
        if code != 1 or message not in out or rel not in out:
            failures.append(f"{rel}: {line!r} should fail with '{message}', got {code}:\n{out}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
