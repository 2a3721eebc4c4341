// The engine: owns the scene's objects, the clock, the random generator and the services, and
// advances the game by one frame per call.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Random.h"
#include "core/media/Assets.h"
#include "core/media/Screen.h"
#include "core/object/Registry.h"
#include "core/object/SceneObject.h"
#include "core/services/Ads.h"
#include "core/services/Input.h"
#include "core/services/Network.h"
#include "core/services/Platform.h"
#include "core/services/Settings.h"
#include "core/services/Sharing.h"
#include "core/services/Trace.h"

namespace mx {

class Behaviour;
class Physics;
class Mixer;
class SequenceRunner;

/// One scene of the build list: its name and how to fill the engine with its objects.
struct SceneEntry {
    std::string name;
    std::function<void(Engine&)> build;
};

/// Fastest game time: game seconds per real second.
inline constexpr float kMaxTimeScale = 100;

/// Clock readings. Game time is scaled by timeScale; at 0 it stands still.
struct Clock {
    double time = 0;       ///< game seconds since start
    double realTime = 0;   ///< real seconds since start
    float frameDelta = 0;  ///< game seconds of this frame (the fixed step inside a step)
    float realFrameDelta = 0;
    float stepLength = 0.02f;
    float timeScale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Advances one frame of `dt` real seconds: starts, physics steps (fixed 0.02 s through
    /// an accumulator, at most maxStepsPerFrame), updates, named timers, sequences, late
    /// updates, end-of-frame sequences, then destroys and a scene load. Never blocks.
    /// A frame's game time beyond maxStepsPerFrame steps is dropped (noted once in the log),
    /// so that no frame costs more than that many steps, whatever its length and time scale.
    /// A frame time in single precision is off by its rounding (0.02f is a little under 0.02),
    /// so the accumulator allows for that: frames of 0.02f make one step each.
    void frame(float dt);
    /// The same with a frame time in double precision, taken exactly: the accumulator gains
    /// `dt` and gives up 0.02 (the step as a double) a step, with no allowance, as a plain
    /// `while (acc >= 0.02)` loop would. Frames of 1.0 / 60 make 2,999 steps in 3,600 frames.
    void frame(double dt);
    int maxStepsPerFrame = 5;

    // ---- Time and chance
    [[nodiscard]] const Clock& clock() const { return clock_; }
    /// Game time since start; inside a physics step, the time of that step.
    [[nodiscard]] float time() const { return static_cast<float>(now()); }
    /// time() in double precision: what waits, named timers and delayed destroys count from,
    /// so that one started inside a physics step is measured from that step's time.
    [[nodiscard]] double now() const { return clock_.inFixedStep ? fixedTime_ : clock_.time; }
    [[nodiscard]] float frameDelta() const {
        return clock_.inFixedStep ? clock_.stepLength : clock_.frameDelta;
    }
    /// Game seconds per real second, 0 (paused) to kMaxTimeScale; negative values and NaN read
    /// as 0, larger ones as kMaxTimeScale.
    void setTimeScale(float s) { clock_.timeScale = s > 0 ? std::min(s, kMaxTimeScale) : 0; }
    [[nodiscard]] float timeScale() const { return clock_.timeScale; }
    [[nodiscard]] Random& random() { return random_; }

    // ---- Objects
    /// A new, empty, active scene object (under `parent` when given). It is woken, with the
    /// behaviours added to it meanwhile, at the start of the next frame (or by loadTree);
    /// behaviours added after that wake at once.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// A new template in the template store: never run, only copied.
    SceneObject& createTemplate(std::string name);
    [[nodiscard]] SceneObject* findTemplate(std::string_view name) const;
    /// Deep copy of a template or scene object: components and field values, with references
    /// inside the copied tree remapped to the copy. The copy is woken before this returns.
    SceneObject& copy(const SceneObject& source, std::optional<Vec3> position = {},
                      std::optional<Quat> rotation = {}, SceneObject* parent = nullptr);
    /// Removes at the end of the frame (or `delay` game seconds later, at a frame's end). Asked
    /// for while a scene loads (its objects' onLoad, and their onFirstFrame at the start of the
    /// scene's first frame), an undelayed destroy takes effect as soon as those calls are over,
    /// before any physics step or update of the scene.
    void destroy(SceneObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    /// Removes at the end of the frame even a component that destroy() removes at once (a
    /// collider that must keep touching things until the frame is over).
    void destroyAtFrameEnd(Component& component);
    /// Removes now. The object's handles read empty at once.
    void removeNow(SceneObject& object);
    void removeNow(Component& component);
    /// Keeps the object's root across scene loads.
    void keepAcrossScenes(SceneObject& object);

    /// Active object by name, or by path "a/b" from a root; nullptr when none.
    [[nodiscard]] SceneObject* find(std::string_view nameOrPath) const;
    [[nodiscard]] SceneObject* findTagged(std::string_view tag) const;
    [[nodiscard]] std::vector<SceneObject*> findAllTagged(std::string_view tag) const;
    /// Every live scene object in creation order.
    [[nodiscard]] std::vector<SceneObject*> objects() const { return liveObjects(); }
    [[nodiscard]] std::vector<SceneObject*> liveObjects() const;
    /// Scene objects without a parent, in creation order.
    [[nodiscard]] std::vector<SceneObject*> roots() const;
    /// Root templates of the template store.
    [[nodiscard]] std::vector<SceneObject*> templates() const;
    /// Object by its unique id, or nullptr.
    [[nodiscard]] SceneObject* objectById(std::uint64_t id) const;

    // ---- Scenes
    /// Replaces the build list. Build index = position in the list.
    void setBuildList(std::vector<SceneEntry> scenes);
    [[nodiscard]] const std::vector<SceneEntry>& buildList() const { return buildList_; }
    /// Asks for a scene; it replaces the current one at the end of the frame. Returns false
    /// (and logs to stderr) for an unknown name or index.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    /// Replaces the scene right now (start of a run, tests).
    bool loadSceneNow(std::string_view name);
    bool loadSceneNow(int buildIndex);
    /// Build index of a scene name, or -1.
    [[nodiscard]] int sceneIndexOf(std::string_view name) const;
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    [[nodiscard]] int sceneIndex() const { return sceneIndex_; }

    // ---- Services
    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] Platform& platform() { return *platform_; }
    void setPlatform(std::unique_ptr<Platform> p) {
        platform_ = std::move(p);
        platform_->traceTo(&trace_);
        sharing_->useOpener(platform_.get());
    }
    [[nodiscard]] Settings& settings() { return *settings_; }
    void setSettings(std::unique_ptr<Settings> s) { settings_ = std::move(s); }
    /// The advertising service, tracing its requests and shows to trace().
    [[nodiscard]] Ads& ads() { return *ads_; }
    void setAds(std::unique_ptr<Ads> a) {
        ads_ = std::move(a);
        ads_->traceTo(&trace_);
    }
    /// The network (probe and mail), tracing to trace(); its results reach their callbacks at
    /// the start of a frame. By default a scripted one whose probe follows reachability().
    [[nodiscard]] Network& network() { return *network_; }
    void setNetwork(std::unique_ptr<Network> n) {
        network_ = std::move(n);
        network_->traceTo(&trace_);
    }
    /// The share sheet, store page and send intent, tracing to trace(), opening through
    /// platform(). By default the stand-in.
    [[nodiscard]] Sharing& sharing() { return *sharing_; }
    void setSharing(std::unique_ptr<Sharing> s) {
        sharing_ = std::move(s);
        sharing_->traceTo(&trace_);
        sharing_->useOpener(platform_.get());
    }
    /// The screen's capture; by default the headless screen.
    [[nodiscard]] Screen& screen() { return *screen_; }
    void setScreen(std::unique_ptr<Screen> s) { screen_ = std::move(s); }
    /// PNG encoding; by default none (every encoding fails).
    [[nodiscard]] ImageEncoder& imageEncoder() { return *imageEncoder_; }
    void setImageEncoder(std::unique_ptr<ImageEncoder> e) { imageEncoder_ = std::move(e); }
    [[nodiscard]] Trace& trace() { return trace_; }
    [[nodiscard]] const Trace& trace() const { return trace_; }
    [[nodiscard]] AssetStore& assets() { return assets_; }
    [[nodiscard]] DataAssets& dataAssets() { return dataAssets_; }
    [[nodiscard]] Physics& physics() { return *physics_; }
    [[nodiscard]] Mixer& mixer() { return *mixer_; }
    [[nodiscard]] SequenceRunner& sequences() { return *sequences_; }
    /// Layer names (0-31), used by scene data and layer masks.
    std::vector<std::string> layerNames = std::vector<std::string>(32);
    [[nodiscard]] int layerByName(std::string_view name) const;

    /// Writes a diagnostic line.
    void log(std::string_view line) { trace_.log(line); }
    /// Asks the application to quit (saving settings first); the run ends after this frame.
    void quit();
    [[nodiscard]] bool quitRequested() const { return quit_; }
    /// Whether the save at quit() failed; the host that ends the run reports it.
    [[nodiscard]] bool quitSaveFailed() const { return quitSaveFailed_; }

    /// Why the game data on disk was last refused by a designer's reload (`--watch`), shown
    /// over the game until a good change; empty when all is well.
    [[nodiscard]] const std::string& dataProblem() const { return dataProblem_; }
    void setDataProblem(std::string why) { dataProblem_ = std::move(why); }

    /// Wakes a freshly built tree: onLoad() for every behaviour of each active object, in tree
    /// order, and queues their onFirstFrame(). Call it once the whole tree exists and its fields
    /// are set; objects never woken this way are woken at the start of the next frame.
    void loadTree(SceneObject& root);

private:
    friend class SceneObject;
    friend class Component;
    friend class Behaviour;

    struct PendingDestroy {
        double at;
        Handle<SceneObject> object;
        Handle<Component> component;
        bool atLoad = false;  // asked for by a scene's load calls: applied once they are over
    };

    std::uint64_t nextId() { return ++lastId_; }
    SceneObject& makeObject(std::string name, SceneObject* parent, bool isTemplate);
    SceneObject& cloneTree(const SceneObject& src, SceneObject* parent, CloneMap& map);
    void activeChanged(SceneObject& object, bool nowActive);
    void notifyComponent(Component& c);
    void loadBehaviour(Behaviour& b);
    void runPendingStarts();
    void wakePending();
    void switchScene(int index);
    /// The per-frame passes and the objects each visits: those with a behaviour whose type
    /// overrides the pass's hook, in creation order (ids grow with creation).
    enum Pass { kPassPhysicsStep, kPassFrame, kPassFrameEnd, kPassCount };
    struct PassList {
        std::vector<SceneObject*> objects;  // non-owning; purged of removed objects by compact()
        std::vector<SceneObject*> pending;  // listed since the pass last ran
    };
    void listForPasses(SceneObject& object, std::uint16_t hooks);
    template <class F>
    void forEachActiveBehaviour(Pass pass, std::uint16_t hook, F&& f);
    /// The body of frame(): `dt` real seconds, `scaled` of them game time, fixed steps of
    /// `step` while the accumulator holds it less `slack`.
    void advance(double dt, double scaled, double step, double slack);
    void finishFrame();
    void applyDestroys(bool loadOnly);
    void removeObject(SceneObject& object);
    void removeComponent(Component& c);
    void compact();
    void clearScene();

    Clock clock_;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    bool stepsDroppedNoted_ = false;  // the dropped backlog is logged once
    Random random_;
    Input input_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Sharing> sharing_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<ImageEncoder> imageEncoder_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SequenceRunner> sequences_;
    Trace trace_;
    AssetStore assets_;
    DataAssets dataAssets_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<std::shared_ptr<SceneObject>> templates_;
    std::vector<Handle<Behaviour>> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::shared_ptr<const void>> released_;  // removed this frame, freed at its end
    std::vector<Transform*> unsettled_;  // parents still listing removed children; see compact()
    std::vector<SceneEntry> buildList_;
    std::optional<int> pendingScene_;
    std::string sceneName_;
    int sceneIndex_ = -1;
    std::string dataProblem_;
    std::uint64_t lastId_ = 0;
    bool quit_ = false;
    bool quitSaveFailed_ = false;
    bool loading_ = false;          // a scene is being built: objects are not traced one by one
    bool loadCalls_ = false;        // a scene's onLoad / first onFirstFrame calls are running
    bool sceneFirstFrame_ = false;  // the next frame is the first of a freshly loaded scene
    int unbuilt_ = 0;               // objects created since the last wake
    bool dirty_ = false;            // null component slots or removed objects to compact
    PassList passes_[kPassCount];
    bool passesDirty_ = false;  // removed objects to purge from passes_
    bool inPass_ = false;
};

template <class T>
void FieldTraits<std::shared_ptr<T>, std::void_t<decltype(T::kAssetName)>>::fromJson(
    std::shared_ptr<T>& p, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
        p = nullptr;
        return;
    }
    if (!j.is_string() || j.get<std::string>() != T::kAssetName)
        ctx.fail(std::string("expected the data asset name \"") + T::kAssetName + "\", got " +
                 quoteJson(j));
    p = ctx.engine().dataAssets().template get<T>();
}

}  // namespace mx
