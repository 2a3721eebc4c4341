#!/usr/bin/env python3
"""Makes a level longer: opens a stretch at x = X0 and fills it with copies of its own sections.

    tools/stretch-level.py LEVEL.json --at X0 --copy A:B[:REGEX] [--copy=A:B ...] [--skip REGEX]

(a section that starts left of 0 is written --copy=-66:-5, so that it is not read as an option;
docs/scene-format.md, "The levels", holds the commands that made the bundled levels).

Every top-level object at x >= X0 moves right by L, the sum of the copied sections' lengths
(B - A each): its position and the world points its behaviours hold (`posFinal`, `posInicio`,
`misCoordenadas`, `puntoRespawn`, `nextPos`, `miPuntoRespawn`); so do the children of the groups
that have no place of their own (`Muros`' pillars, `Plataformas`, `Bares`) and `Muros`' colliders
whose x is >= X0. Colliders wider than 10 (the ground `Suelo` and the ceiling) grow by L, and
the ground gets the tiles it needs to stay covered.

Then each section, in order, is copied into the stretch, one after another from X0, with
checkpoint flags `puntoControl_sN…` 1 unit into it and every 40 units after (a long level sends
a player who loses a life back to the last flag passed, not to its start), each with a copy of
the level's health pickup `salud0` by it (`saludControl_sN…`). A copy holds every top-level
object whose x lies in [A, B) (as the level was before this run), the platforms of `Plataformas`
in that range, the bare points a copied one names in its fields (a tank's two ends, even out of
range) and the objects with no place that name a copied one (a trench's or a boss's rebuilder).
Copies are renamed with the suffix "_sN" and a letter per section ("_s1a", "_s1b", …; N counts
the runs on this file, so a second run does not clash), and every field that names an object of
the copied set, or a path inside one ("virus0/escudo"), is rewritten to the copy's name (not the
sprite, animator controller or sound, which name assets). Objects that are one of a kind are
never copied (the player, hints, the goal, billboard characters, the friendly character, the
item platform, portals, doors, managers, HUD; --skip adds more, and a section's own REGEX does
so for that copy alone: the mutated viruses chase the player along the whole level, so a long
level wants fewer of them than copies of every section bring), nor bosses or stick-boss zones
whose copy would stand beyond x = +-77 (bosses die beyond 80).

The level is written back in place, in the scenes' layout (what fits a line of 100 on one line).
Run `morbelix --check` after it and look at `morbelix --overview`.
"""
import argparse
import copy
import json
import math
import re
import sys

UNIQUE = re.compile(
    r"^(Fondo.*|Suelo|Muros|Plataformas|CamaraRig|Jugador|Chispas.*|Hornada.*|Oleadas|"
    r"elFustino.*|pista.*|meta|fustino.*|Musica|Canvas.*|Cartel.*|fundido.*|IdiomaCarteles|"
    r"dumak.*|destructoresPlataforma|plataformaItem|explicacionPlataforma|Explicaciones|"
    r"Portal.*|Bares|GestorPortales|Teletransporte|Efectos|Posiciones)$"
)
GROUPS = ("Muros", "Plataformas", "Bares")
WORLD_POINTS = ("posFinal", "posInicio", "misCoordenadas", "puntoRespawn", "nextPos",
                "miPuntoRespawn")
ASSET_FIELDS = ("sprite", "controller", "clip")  # name assets, which may share an object's name
BOSSES = ("miGumbarComportamiento", "miInstanciadorKortel")
BOSS_BAND = 77.0
TILE = "Suelo"
CHECKPOINT_EVERY = 40
HEALTH = "salud0"  # the health pickup laid by each checkpoint


def x_of(obj):
    pos = obj.get("transform", {}).get("position")
    return None if pos is None else pos[0]


def shift_object(obj, dx):
    """Moves a top-level object (or a group's child, whose place is in the world) by dx."""
    obj["transform"]["position"][0] += dx
    for comp in obj.get("components", []):
        for key, value in comp.get("fields", {}).items():
            if key in WORLD_POINTS and isinstance(value, list) and value:
                for point in value if isinstance(value[0], list) else [value]:
                    point[0] += dx


def names_in(value):
    """The object names a field's value may hold (strings, lists of strings, paths)."""
    if isinstance(value, str):
        yield value.split("/")[0]
    elif isinstance(value, list):
        for v in value:
            yield from names_in(v)


def referenced(obj):
    out = set()
    for comp in obj.get("components", []):
        for value in comp.get("fields", {}).values():
            out.update(names_in(value))
    for child in obj.get("children", []):
        out |= referenced(child)
    return out


def rename_refs(value, renames):
    if isinstance(value, str):
        head, sep, rest = value.partition("/")
        return renames[head] + sep + rest if head in renames else value
    if isinstance(value, list):
        return [rename_refs(v, renames) for v in value]
    return value


def rewrite(obj, renames):
    for comp in obj.get("components", []):
        fields = comp.get("fields", {})
        for key in fields:
            if key not in ASSET_FIELDS:
                fields[key] = rename_refs(fields[key], renames)
    for child in obj.get("children", []):
        rewrite(child, renames)


def is_boss(obj):
    return any(c["type"] in BOSSES for c in obj.get("components", []))


def boss_x(obj):
    xs = [x_of(obj)]
    for comp in obj.get("components", []):
        if comp["type"] == "miInstanciadorKortel":
            xs.append(comp["fields"]["misCoordenadas"][0])
    return [x for x in xs if x is not None]


def section(objects, plataformas, a, b, dx, suffix, skip):
    """The copies of [a, b) moved by dx, renamed, and the copied platforms."""
    by_name = {o["name"]: o for o in objects}
    chosen = {}
    for o in objects:
        x = x_of(o)
        if x is None or not (a <= x < b) or UNIQUE.match(o["name"]) or skip.match(o["name"]):
            continue
        if is_boss(o) and any(abs(v + dx) >= BOSS_BAND for v in boss_x(o)):
            continue
        chosen[o["name"]] = o
    # The objects they name (with a place), then the placeless ones that name them.
    for o in list(chosen.values()):
        for n in referenced(o):
            t = by_name.get(n)
            if (t is not None and n not in chosen and x_of(t) is not None and
                    not t.get("components") and not UNIQUE.match(n)):
                chosen[n] = t
    for o in objects:
        if x_of(o) is None and not UNIQUE.match(o["name"]) and referenced(o) & set(chosen):
            chosen[o["name"]] = o
    renames = {n: n + suffix for n in chosen}
    copies = []
    for o in objects:  # keep the file's order
        if o["name"] not in chosen:
            continue
        c = copy.deepcopy(o)
        c["name"] = renames[o["name"]]
        c.pop("comment", None)
        rewrite(c, renames)
        if x_of(c) is not None:
            shift_object(c, dx)
        copies.append(c)
    plats = []
    for p in plataformas:
        if a <= x_of(p) < b:
            c = copy.deepcopy(p)
            c["name"] = p["name"] + suffix
            shift_object(c, dx)
            plats.append(c)
    return copies, plats


def checkpoint(name, x):
    """A checkpoint flag: a lost life brings the player back to it, not to the level's start."""
    return {
        "name": name,
        "layer": "Ignore Raycast",
        "transform": {"position": [x, -3.4]},
        "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "banderaControl", "sortingOrder": -2}},
            {"type": "BoxCollider",
             "fields": {"sensor": True, "size": [0.6, 8.4], "offset": [0, 3.2]}},
            {"type": "puntoControl"},
        ],
    }


def stretch(level, x0, sections, skip):
    objects = level["objects"]
    length = sum(b - a for a, b, _ in sections)
    n = 1
    while any(re.search(f"_s{n}[a-z]", o["name"]) for o in objects):
        n += 1
    suffix = f"_s{n}"
    by_name = {o["name"]: o for o in objects}
    plataformas = by_name.get("Plataformas", {}).get("children", [])
    health = by_name.get(HEALTH)
    # The copies are taken from the level as it was.
    new_objects, new_plats, at = [], [], x0
    for i, (a, b, own_skip) in enumerate(sections):
        objs, plats = section(objects, plataformas, a, b, at - a, f"{suffix}{chr(97 + i)}",
                              own_skip or skip)
        for k, x in enumerate(range(1, max(2, int(b - a) - 10), CHECKPOINT_EVERY)):
            tag = f"{suffix}{chr(97 + i)}{k}"
            new_objects.append(checkpoint(f"puntoControl{tag}", at + x))
            if health is not None:
                h = copy.deepcopy(health)
                h["name"] = f"saludControl{tag}"
                h["transform"]["position"] = [at + x + 1.5, -3]
                new_objects.append(h)
        new_objects += objs
        new_plats += plats
        at += b - a
    # Open the stretch.
    for o in objects:
        x = x_of(o)
        if x is not None and x >= x0:
            shift_object(o, length)
        if o["name"] in GROUPS:
            for ch in o.get("children", []):
                if x_of(ch) is not None and x_of(ch) >= x0:
                    shift_object(ch, length)
        if o["name"] in ("Suelo", "Muros"):
            for comp in o.get("components", []):
                f = comp.get("fields", {})
                if "size" in f and f["size"][0] > 10:
                    f["size"][0] += length
                    f["offset"][0] += length / 2
                elif "offset" in f and f["offset"][0] >= x0:
                    f["offset"][0] += length
    # Cover the stretch's ground with tiles, evenly between the last tile left of it and the
    # first one right of it (a little closer than the usual step, so that no gap shows).
    suelo = by_name["Suelo"]
    tiles = sorted((t for t in suelo["children"] if t["name"].startswith(TILE)), key=x_of)
    step = x_of(tiles[1]) - x_of(tiles[0])
    for t in tiles:
        if x_of(t) >= x0:
            shift_object(t, length)
    left = max(x_of(t) for t in tiles if x_of(t) < x0)
    right = min((x_of(t) for t in tiles if x_of(t) >= x0 + length), default=x0 + length + step)
    gaps = math.ceil((right - left) / step)
    k = len(suelo["children"])
    for i in range(1, gaps):
        t = copy.deepcopy(tiles[0])
        t["name"] = f"{TILE}{k}"
        t["transform"]["position"][0] = round(left + (right - left) * i / gaps, 2)
        suelo["children"].append(t)
        k += 1
    if plataformas:
        by_name["Plataformas"]["children"] += new_plats
    # The copies go before the level's closing pieces (after the last placed enemy of the file).
    meta = next(i for i, o in enumerate(objects) if o["name"] == "meta")
    goal_end = meta
    while goal_end > 0 and objects[goal_end - 1]["name"].startswith(("elFustinoMeta", "Efectos",
                                                                      "Posiciones")):
        goal_end -= 1
    objects[goal_end:goal_end] = new_objects
    return length


def dumps(value, indent=0, width=100, key=None):
    """JSON as the scenes are written: objects and their lists of children one item a line, any
    other value that fits the line on one line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    whole = key in ("objects", "children") or (isinstance(value, dict) and "name" in value and (
        "components" in value or "children" in value))
    if not isinstance(value, (dict, list)) or not value or (indent + len(flat) <= width and
                                                            not whole):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {dumps(v, indent + 2, width, k)}"
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def main():
    p = argparse.ArgumentParser(description="Open a stretch in a level and fill it with copies.")
    p.add_argument("level")
    p.add_argument("--at", type=float, required=True, help="x where the stretch opens")
    p.add_argument("--copy", action="append", required=True, metavar="A:B[:REGEX]",
                   help="a section [A, B) to copy into the stretch (repeatable, in order); "
                   "REGEX names what this copy leaves out, instead of --skip")
    p.add_argument("--skip", default="^$", help="names (regex) never copied")
    args = p.parse_args()
    sections = []
    for s in args.copy:
        parts = s.split(":", 2)
        try:
            a, b = float(parts[0]), float(parts[1])
        except (ValueError, IndexError):
            sys.exit(f"stretch-level: section {s} is not A:B or A:B:REGEX")
        if b <= a:
            sys.exit(f"stretch-level: section {s} is empty")
        sections.append((a, b, re.compile(parts[2]) if len(parts) > 2 else None))
    with open(args.level) as f:
        level = json.load(f)
    names = {o.get("name") for o in level.get("objects", [])}
    for needed in ("Suelo", "Muros", "meta"):
        if needed not in names:
            sys.exit(f"stretch-level: {args.level} has no top-level object \"{needed}\"")
    length = stretch(level, args.at, sections, re.compile(args.skip))
    with open(args.level, "w") as f:
        f.write(dumps(level) + "\n")
    print(f"{args.level}: {length:g} units opened at x = {args.at:g}")


if __name__ == "__main__":
    main()
