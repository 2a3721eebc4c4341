// Cost of a frame for a swarm of path followers chasing one target, in the open and through a
// field of walls that blocks the straight line.
#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CapsuleCollider.h"
#include "core/physics/PathFollower.h"
#include "core/physics/Physics.h"

namespace {

// The first argument is the number of followers and the second turns the walls on when it isn't
// zero.
void BM_PathSwarm(benchmark::State& state) {
    mx::Engine engine;
    engine.physics().gravity = {0, 0};
    const bool walls = state.range(1) != 0;
    mx::SceneObject& goal = engine.createObject("meta");
    goal.setTag("Player");
    if (walls)
        for (int i = 0; i < 6; ++i) {
            mx::SceneObject& w = engine.createObject("muro");
            // Six walls centred at x = -12, -7, -2, 3, 8 and 13, so all stand between the swarm
            // and the goal at x = 14.
            w.transform().setPosition({-12.0f + 5.0f * static_cast<float>(i), 0, 0});
            w.add<mx::BoxCollider>().setSize({0.5f, 8});
        }
    for (int i = 0; i < state.range(0); ++i) {
        mx::SceneObject& o = engine.createObject("virus");
        // Rows of 40: follower 45 is column 5 of row 1, at (-19.5, -5.7). The last column is at x
        // = -16.1, left of the first wall.
        o.transform().setPosition({-20.0f + 0.1f * static_cast<float>(i % 40),
                                   -6.0f + 0.3f * static_cast<float>(i / 40), 0});
        auto& b = o.add<mx::Body>();
        b.setGravityScale(0);
        b.setMass(1);
        o.add<mx::CapsuleCollider>().setSensor(true);
        auto& ai = o.add<mx::PathFollower>();
        ai.targetTag = "Player";
        ai.speed = 2;
    }
    goal.transform().setPosition({14, 0, 0});
    // Run before timing, so that first-frame work stays out of the measurement.
    engine.frame(1.0f / 60);
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        // y swings between -3 and 3, one cycle in about 377 frames.
        goal.transform().setPosition({14, 3 * std::sin(t), 0});  // a moving target
        engine.frame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathSwarm)->Args({50, 0})->Args({200, 0})->Args({50, 1})->Args({200, 1});

}  // namespace
