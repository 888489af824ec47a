/*
 * Runs the recipes on a few threads and merges what they make with the scripts into one set of
 * files. `makeDisc` sorts the recipes and prepares the scripts, `runAll` lets each recipe write
 * into an `Output` of its own, and `collect` then merges these one after another in sorted order,
 * so the order in which threads finish does not matter. Recipes read the prepared scripts while
 * they run, so nothing may be merged before `runAll` has returned. A recipe's failure is kept in
 * its `Output` and thrown again by `collect`.
 */
#include "mkdisc/sample_disc.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "frame/text.h"
#include "mkdisc/kit/shapes.h"
#include "mkdisc/scripts.h"
#include "mkdisc/write/model_file.h"
#include "mkdisc/write/png.h"

namespace mkdisc {
namespace {

using namespace kit;

constexpr unsigned kMostThreads = 4;

// Two specks beyond opposite corners of the world, which put the middle of its bounding box at the origin.
Mesh cornerMarks(const Bounds& bounds) {
    Vec corner;
    for (int axis = 0; axis < 3; ++axis) {
        // At least half a unit beyond the farther side: bounds of -3.2 and 5 give ceil(5.5) = 6,
        // and the mirrored speck then marks -6.
        along(corner, axis) = std::ceil(std::max(-along(bounds.low, axis), along(bounds.high, axis)) + 0.5f);
    }
    const Mesh speck = face({corner, corner - kAxisX / 512, corner - kAxisY / 512}, kInk);
    return speck + speck.scaled(-1);
}

// What one recipe makes.
class Output final : public Disc {
public:
    explicit Output(const Files& scripts) : scripts_(&scripts) {}

    std::vector<std::string> scripts(std::string_view ending) const override {
        std::vector<std::string> texts;
        for (const auto& [path, contents] : *scripts_) {
            if (path.ends_with(ending)) texts.push_back(toText(contents));
        }
        return texts;
    }

    void model(const std::string& path, const Mesh& mesh) override { file(path, encodeModel(mesh, Shading::Lit)); }
    void model(const std::string& path, const Rig& rig) override { file(path, encodeModel(rig)); }

    void scenery(const std::string& path, const Mesh& mesh, const Lighting& lighting) override {
        file(path, encodeModel(baked(mesh, unshadowed(lighting)), Shading::Baked));
    }

    void world(const std::string& path, const Mesh& mesh, const Lighting& lighting) override {
        file(path, encodeModel(baked(mesh, lighting) + cornerMarks(mesh.bounds()), Shading::Baked));
    }

    void clips(const std::string& folder, const Rig& rig, const std::vector<Clip>& clips) override {
        const std::string start = folder.ends_with('/') ? folder : folder + '/';
        for (const Clip& clip : clips) file(start + clip.name + ".anm", encodeClip(rig, clip.motion, clip.seconds));
    }

    void sprite(const std::string& path, const Image& image) override { file(path, encodePng(palettise(image))); }
    void file(const std::string& path, Bytes contents) override {
        // Kept as a list, not a map, so that a path made twice, even in different case, reaches
        // `collect` and is reported there instead of being overwritten.
        files.emplace_back(lowerCase(path), std::move(contents));
    }

    void scatter(const std::string& script, const std::string& type, const Path& places) override {
        for (const Vec& p : places) {
            // Scripts have z pointing up, the kit has y: a place of {1, 2, 3} is written as 1.000
            // -3.000 2.000. The leading newline keeps the entry off an unfinished last line.
            additions[lowerCase(script)] += formatText(
                "\nbegin_obj: %s\n  pos: %.3f %.3f %.3f\n  rotate: 0 0 0\n  scale: 1 1 1\n  no_userprops:\nend_obj:\n",
                type.c_str(), p.x, -p.z, p.y);
        }
    }

    std::vector<std::pair<std::string, Bytes>> files;
    std::map<std::string, std::string> additions;
    std::string error;

private:
    const Files* scripts_;
};

std::vector<Output> runAll(const std::vector<Recipe>& recipes, const Files& scripts) {
    std::vector<Output> outputs(recipes.size(), Output(scripts));
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < recipes.size(); i = next++) {
            try {
                recipes[i].make(outputs[i]);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the whole program.
                outputs[i].error = error.what();
            }
        }
    };
    // `hardware_concurrency` may return 0 when the count is unknown, hence the lower limit of one.
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it. This has to happen before `outputs` is returned, as the
    // workers still write into it.
    workers.clear();
    return outputs;
}

void collect(Files& disc, Output& output, const std::string& recipe) {
    const auto fail = [&](const std::string& reason) { throw std::runtime_error("recipe " + recipe + ": " + reason); };
    if (!output.error.empty()) fail(output.error);
    for (auto& [path, contents] : output.files) {
        if (!disc.emplace(path, std::move(contents)).second) fail(path + " is made twice");
    }
    for (const auto& [path, text] : output.additions) {
        // Files are merged before additions, so a recipe may add to a script that it made itself
        // or that an earlier recipe made, but not to one from a later recipe.
        if (!disc.contains(path)) fail("there is no script " + path);
        disc[path].insert(disc[path].end(), text.begin(), text.end());
    }
}

}  // namespace

Files makeDisc(const Files& scripts, std::span<const Recipe> recipes) {
    // In order of name, not of linking: saved games know gems by their order in the placement script.
    std::vector<Recipe> sorted(recipes.begin(), recipes.end());
    std::ranges::stable_sort(sorted, [](const Recipe& a, const Recipe& b) { return std::strcmp(a.name, b.name) < 0; });

    Files disc = prepareScripts(scripts);
    std::vector<Output> outputs = runAll(sorted, disc);
    for (size_t i = 0; i < sorted.size(); ++i) collect(disc, outputs[i], sorted[i].name);
    return disc;
}

}  // namespace mkdisc
