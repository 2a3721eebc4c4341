// morbelix-swarm: the swarm workload on the engine, as a game writes it: a scene file with the
// player (and the world's settings: no gravity, sleeping allowed), a virus template copied N
// times, two small behaviours, frames of 1/60 s in double precision. With --layers the scene's
// collision matrix lets the viruses' hit areas touch only the player's layer.
#include <vector>

#include "bench/swarm/Swarm.h"
#include "bench/swarm/SwarmChaser.h"
#include "bench/swarm/SwarmPlayer.h"
#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/physics/Physics.h"
#include "core/scene/DataError.h"
#include "core/scene/SceneLoader.h"

int main(int argc, char** argv) {
    swarm::Options opt;
    if (!swarm::parseOptions(argc, argv, opt, true)) {
        std::fprintf(stderr, "usage: morbelix-swarm N [--layers] [--frames F]\n");
        return 1;
    }
    mx::ComponentRegistry& registry = mx::ComponentRegistry::global();
    registry.add<mx::SwarmChaser>("SwarmChaser");
    registry.add<mx::SwarmPlayer>("SwarmPlayer");

    mx::Engine engine;
    engine.trace().setRecording(false);
    engine.layerNames[8] = "Player";
    engine.layerNames[9] = "ZonaVirus";
    const std::string dir = MX_SWARM_DIR;
    std::vector<mx::SceneObject*> viruses;
    mx::SwarmPlayer* player = nullptr;
    try {
        const mx::SceneDoc templates = mx::readTemplateFile(dir + "/virus.json", engine.layerNames);
        mx::buildTemplates(engine, {templates});
        const mx::SceneDoc scene = mx::readSceneFile(
            dir + (opt.layers ? "/swarm-layers.json" : "/swarm.json"), engine.layerNames);
        mx::applySceneSettings(engine, scene);  // gravity, sleeping, collision matrix
        for (mx::SceneObject* root : mx::buildScene(engine, scene)) engine.loadTree(*root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (mx::SceneObject* p = engine.findTagged("Player")) player = p->get<mx::SwarmPlayer>();
    const mx::SceneObject* virus = engine.findTemplate("virus");
    if (!player || !virus) {
        std::fprintf(stderr, "morbelix-swarm: the scene lacks the player or the virus\n");
        return 2;
    }
    viruses.reserve(static_cast<size_t>(opt.n));
    for (int i = 0; i < opt.n; ++i) {
        const swarm::Point p = swarm::ringPoint(player->ring);
        viruses.push_back(&engine.copy(*virus, mx::Vec3(p.x, p.y, 0)));
    }

    for (int frame = 0; frame < opt.frames; ++frame) engine.frame(swarm::kFrame);

    double checksum = 0;
    for (mx::SceneObject* v : viruses) checksum += v->transform().position().x;
    swarm::printResult(opt.layers ? "morbelix-layers" : "morbelix", opt, player->steps,
                       player->hits, checksum);
    return 0;
}
