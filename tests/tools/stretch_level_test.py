#!/usr/bin/env python3
"""tools/stretch-level.py on a small level: what moves, what is copied and how copies are named."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "stretch-level.py")


def obj(name, x=None, comps=(), children=()):
    o = {"name": name}
    if x is not None:
        o["transform"] = {"position": [x, 0]}
    if comps:
        o["components"] = [{"type": t, "fields": f} for t, f in comps]
    if children:
        o["children"] = list(children)
    return o


def level():
    tiles = [obj(f"Suelo{i}", -5 + 5.12 * i, [("SpriteRenderer", {"sprite": "suelo"})])
             for i in range(5)]
    return {"objects": [
        obj("Suelo", None, [("BoxCollider", {"size": [20, 1], "offset": [5, -4.7]})], tiles),
        obj("Muros", None, [("BoxCollider", {"size": [1, 12], "offset": [-5, 0]}),
                            ("BoxCollider", {"size": [1, 12], "offset": [15, 0]}),
                            ("BoxCollider", {"size": [20, 1], "offset": [5, 4.6]})]),
        obj("Plataformas", None, (), [obj("Plataforma0", 2, [("BoxCollider", {})])]),
        obj("Jugador", -4, [("jugadorEstado", {})]),
        obj("salud0", 1, [("items", {"itemActual": "salud"})]),
        obj("virus0", 3, [("SpriteRenderer", {"sprite": "virus0"}),
                          ("bromwelComportamiento", {"bromwelDana": "virus0/bromwelDania",
                                                     "itemSalud": "itemSalud"})],
            [obj("bromwelDania")]),
        obj("gumbarA", 4, [("miGumbarComportamiento", {"activarGumbar": "activarGumbarA"}),
                           ("movimientoGumbar", {"posFinal": [4, 2, 0]})]),
        obj("activarGumbarA", None, [("activarGumbar", {"gumbar": "gumbarA"})]),
        obj("Tanque", 5, [("movimientoTanque", {"pos1": "TanqueA", "pos2": "TanqueB"})]),
        obj("TanqueA", 5),
        obj("TanqueB", 20),
        obj("mutado0", 6, [("virusMutadoComportamiento", {})]),
        obj("pistaMover", 7, [("interruptorTutorial", {})]),
        obj("meta", 12, [("metaNivel", {"escena": "nivel2"})]),
    ]}


class StretchLevel(unittest.TestCase):
    def stretch(self, lvl, *args, ok=True):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "nivel.json")
            with open(path, "w") as f:
                json.dump(lvl, f)
            r = subprocess.run([sys.executable, TOOL, path, *args], capture_output=True, text=True)
            self.assertEqual(r.returncode == 0, ok, r.stderr)
            with open(path) as f:
                return {o["name"]: o for o in json.load(f)["objects"]}, r.stderr

    def test_opens_the_stretch_and_fills_it_with_renamed_copies(self):
        out, _ = self.stretch(level(), "--at", "10", "--copy", "0:8")
        x = lambda n: out[n]["transform"]["position"][0]
        # Right of X0 everything moves by 8; left of it nothing does.
        self.assertEqual(x("meta"), 20)
        self.assertEqual(x("TanqueB"), 28)
        self.assertEqual(x("virus0"), 3)
        walls = [c["fields"] for c in out["Muros"]["components"]]
        self.assertEqual([w["offset"][0] for w in walls], [-5, 23, 9])
        self.assertEqual(walls[2]["size"][0], 28)
        ground = out["Suelo"]["components"][0]["fields"]
        self.assertEqual((ground["size"][0], ground["offset"][0]), (28, 9))
        tiles = sorted(t["transform"]["position"][0] for t in out["Suelo"]["children"])
        self.assertTrue(all(b - a <= 5.12 + 1e-6 for a, b in zip(tiles, tiles[1:])), tiles)
        self.assertGreaterEqual(tiles[-1] + 2.56, 23)
        # The copies stand 10 to the right, their references follow them, asset names do not.
        v = out["virus0_s1a"]
        self.assertEqual(v["transform"]["position"][0], 13)
        fields = {c["type"]: c["fields"] for c in v["components"]}
        self.assertEqual(fields["bromwelComportamiento"]["bromwelDana"], "virus0_s1a/bromwelDania")
        self.assertEqual(fields["bromwelComportamiento"]["itemSalud"], "itemSalud")
        self.assertEqual(fields["SpriteRenderer"]["sprite"], "virus0")
        g = {c["type"]: c["fields"] for c in out["gumbarA_s1a"]["components"]}
        self.assertEqual(g["movimientoGumbar"]["posFinal"], [14, 2, 0])
        self.assertEqual(g["miGumbarComportamiento"]["activarGumbar"], "activarGumbarA_s1a")
        self.assertEqual(out["activarGumbarA_s1a"]["components"][0]["fields"]["gumbar"],
                         "gumbarA_s1a")
        # A tank's ends come along, even the one out of the section.
        self.assertEqual(x("TanqueB_s1a"), 30)
        self.assertIn("Plataforma0_s1a",
                      [p["name"] for p in out["Plataformas"]["children"]])
        # One of a kind stays one; a checkpoint and a health pickup open the copy.
        self.assertNotIn("pistaMover_s1a", out)
        self.assertNotIn("Jugador_s1a", out)
        self.assertEqual(x("puntoControl_s1a0"), 11)
        self.assertEqual(x("saludControl_s1a0"), 12.5)

    def test_bosses_beyond_the_band_and_a_sections_own_leave_outs_are_not_copied(self):
        lvl = level()
        for o in lvl["objects"]:  # the whole level far right: a boss copy would die there
            if "transform" in o:
                o["transform"]["position"][0] += 80
        out, _ = self.stretch(lvl, "--at", "90", "--copy", "80:88:^mutado")
        self.assertIn("virus0_s1a", out)
        self.assertNotIn("gumbarA_s1a", out)
        self.assertNotIn("activarGumbarA_s1a", out)
        self.assertNotIn("mutado0_s1a", out)

    def test_a_second_run_names_its_copies_apart_and_bad_input_is_refused(self):
        lvl = level()
        once, _ = self.stretch(lvl, "--at", "10", "--copy", "0:8")
        twice, _ = self.stretch({"objects": list(once.values())}, "--at", "10", "--copy", "0:8")
        self.assertIn("virus0_s2a", twice)
        self.assertIn("virus0_s1a", twice)
        _, err = self.stretch(lvl, "--at", "10", "--copy", "8:0", ok=False)
        self.assertIn("is empty", err)
        _, err = self.stretch({"objects": []}, "--at", "10", "--copy", "0:8", ok=False)
        self.assertIn('no top-level object "Suelo"', err)


if __name__ == "__main__":
    unittest.main()
