/*
 * Turns the cookbook into a list of orders, brings their files up to date on several threads, and
 * clears away files that no order claims. An order is first held against the receipt of its last
 * run, then looked up in the shared cache, and is cooked only if both fail. While a recipe works,
 * a RecordingJob notes what it reads and writes, and that note becomes the receipt for next time.
 * Call allOrders() first, then bake(), then removeLeftovers(), which trusts the receipts that
 * baking filled in.
 */
#include "bake/oven/oven.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "bake/kit/model.h"
#include "engine/base/errors.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// One pointer per thread, so recipes that cook side by side on different workers each find their
// own job.
thread_local Job* running = nullptr;

// Notes on a receipt all that the job reads and writes.
class RecordingJob : public Job {
public:
    // Folders and fingerprints are kept by reference and must outlive the job. The destructor sets
    // the pointer to null and restores no earlier job, so a thread can hold one RecordingJob at a
    // time.
    RecordingJob(const engine::Folders& folders, Fingerprints& fingerprints, std::string subject)
        : folders_(folders), fingerprints_(fingerprints), subject_(std::move(subject)) {
        running = this;
    }
    ~RecordingJob() override { running = nullptr; }

    Receipt receipt;

    // The first word of the key tells kinds of ingredient apart, as in "file a/b.png" or "list
    // .png a". Using the same thing twice just rewrites the same entry.
    void use(const std::string& ingredient) { receipt.ingredients[ingredient] = fingerprints_.of(ingredient); }

    const std::string& subject() const override { return subject_; }

    std::string input(const std::string& path) override {
        use("file " + path);
        return fs::path(folders_.content) / path;
    }

    // The listing counts as an ingredient of its own, since the names found are an input even if
    // none of the files is opened.
    std::vector<std::string> namesBelow(const std::string& folder, const std::string& extension) override {
        use("list " + extension + " " + folder);
        return engine::namesBelow(fs::path(folders_.content) / folder, extension);
    }

    // The question is recorded even when the answer is no, because a recipe may do something else
    // for want of the model.
    bool hasModel(const std::string& name) override {
        use("model " + name);
        return findModelRecipe(name) != nullptr;
    }

    // Calling hasModel() also puts the model on the receipt. make() then runs on this thread,
    // where Job::current() is still this job, so what it uses through that lands on the same
    // receipt.
    Model model(const std::string& name) override {
        if (hasModel(name)) return findModelRecipe(name)->make();
        std::vector<std::string> names;
        for (const Recipe& recipe : cookbook())
            if (recipe.make) names.push_back(recipe.name);
        throw engine::ContentError(engine::unknownName("model", name, names));
    }

    // The caller writes the file itself; this only makes room for it and notes it. The receipt
    // keeps the path relative to the assets folder, which lets copyOutputs() use it in the cache
    // as well.
    std::string output(const std::string& path) override {
        const fs::path file = fs::path(folders_.assets) / path;
        fs::create_directories(file.parent_path());
        receipt.outputs.insert(path);
        return file;
    }

    // Triangles add up over all models that the job saves: a surface with 36 indices counts as 12.
    void save(const std::string& name, const engine::ModelData& model) override {
        for (const auto& node : model.nodes)
            for (const auto& surface : node.surfaces) receipt.triangles += int(surface.indices.size() / 3);
        engine::writeModel(output("models/" + name + ".glb"), model);
    }

private:
    const engine::Folders& folders_;
    Fingerprints& fingerprints_;
    std::string subject_;
};

// Stops at the first file that cannot be copied and leaves the earlier ones in place. An error
// from making the folder is not checked, since the copy after it would then fail.
bool copyOutputs(const Receipt& receipt, const fs::path& from, const fs::path& to) {
    std::error_code error;
    for (const std::string& output : receipt.outputs) {
        fs::create_directories((to / output).parent_path(), error);
        if (!fs::copy_file(from / output, to / output, fs::copy_options::overwrite_existing, error)) return false;
    }
    return true;
}

// Collects first and deletes afterwards, so that the folder does not change under the iterator.
// The kept names are relative to the folder. If the folder does not exist, the loop has nothing to
// visit.
void removeAllBut(const fs::path& folder, const std::set<std::string>& kept) {
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file() && !kept.contains(entry.path().lexically_relative(folder)))
            leftovers.push_back(entry.path());
    for (const fs::path& file : leftovers) fs::remove(file, error);
}

}  // namespace

Job& Job::current() {
    if (!running) throw std::logic_error("only a running recipe can use another");
    return *running;
}

// Members are initialised in the order of the header: assets_ needs folders_, and receipts_ needs
// assets_. With assets in "out/assets" the receipts go to "out/receipts", outside the folder that
// is cleaned of unknown files.
Oven::Oven(engine::Folders folders, fs::path cache)
    : folders_(std::move(folders)),
      assets_(folders_.assets),
      receipts_(assets_.parent_path() / "receipts"),
      cache_(std::move(cache)),
      fingerprints_(folders_.project) {}

std::vector<Order> Oven::allOrders() const {
    std::vector<Order> orders;
    for (const Recipe& recipe : cookbook()) {
        // A recipe without an extension is one order. One with an extension gives an order per
        // file: "sounds" with ".wav" and a file "ring" becomes the order "sounds/ring.wav" with
        // the subject "ring".
        if (recipe.extension.empty()) {
            orders.push_back({recipe.name, recipe.name, &recipe});
            continue;
        }
        for (const std::string& file : engine::namesBelow(fs::path(folders_.content) / recipe.name, recipe.extension))
            orders.push_back({recipe.name + "/" + file + recipe.extension, file, &recipe});
    }
    // Names must be unique because receipts are filed under a hash of the name. emplace() keeps
    // the first owner, so the message can name both sources.
    std::map<std::string, const Recipe*> seen;
    for (const Order& order : orders)
        if (const auto [first, isNew] = seen.emplace(order.name, order.recipe); !isNew)
            throw engine::ContentError(fingerprints_.belowProject(order.recipe->source) + ": \"" + order.name +
                                       "\" is already made by " + fingerprints_.belowProject(first->second->source));
    return orders;
}

void Oven::bake(std::vector<Order>& orders) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0, hence at least one worker. The threads join when this
    // vector is destroyed, so the function returns only after the last order is done.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            // Each fetch of the counter gives a different index, so two workers never touch the
            // same order and the vector needs no lock.
            for (std::size_t i = next++; i < orders.size(); i = next++) {
                // An exception that left the thread would end the whole program. Kept on its
                // order, it lets the others go on.
                try {
                    bake(orders[i]);
                } catch (const std::exception& error) {
                    const std::string source = fingerprints_.belowProject(orders[i].recipe->source);
                    orders[i].error = source + ": " + orders[i].name + ": " + error.what();
                }
            }
        });
}

void Oven::bake(Order& order) {
    const std::string source = "source " + fingerprints_.belowProject(order.recipe->source);
    const fs::path receiptFile = receipts_ / hashOf(order.name);
    order.receipt = Receipt::read(receiptFile);
    const auto exists = [&](const std::string& output) { return fs::exists(assets_ / output); };
    // The receipt must name the present source file, so one left by a recipe of this name in
    // another file does not count. A missing receipt reads as empty and fails here too.
    if (order.receipt.ingredients.contains(source) && order.receipt.stillHolds(fingerprints_) &&
        std::all_of(order.receipt.outputs.begin(), order.receipt.outputs.end(), exists))
        return;

    // The old receipt goes before any output is touched. If the run breaks off, nothing vouches
    // for half-written files; the new receipt is written last for the same reason.
    fs::remove(receiptFile);
    const fs::path shelf = cache_ / hashOf(order.name + fingerprints_.of(source));
    if (auto fetched = fetch(shelf)) {
        order.receipt = std::move(*fetched);
    } else {
        const auto start = std::chrono::steady_clock::now();
        RecordingJob job(folders_, fingerprints_, order.subject);
        // The recipe does not ask the job for its own source or for the file it was ordered for,
        // so both are noted by hand. The order name is also the path below the content folder,
        // which gives the same key as input() would.
        job.use(source);
        if (!order.recipe->extension.empty()) job.use("file " + order.name);
        order.recipe->work(job);
        order.receipt = std::move(job.receipt);
        order.baked = true;
        order.seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
        share(shelf, order.receipt);
    }
    if (!engine::writeFile(receiptFile, order.receipt.text()))
        throw engine::ContentError(receiptFile.string() + ": cannot be written");
}

// A shelf holds the runs of one job with one source, which differ in what they read.
std::optional<Receipt> Oven::fetch(const fs::path& shelf) {
    if (cache_.empty()) return std::nullopt;
    std::error_code error;
    for (const auto& run : fs::directory_iterator(shelf, error)) {
        Receipt receipt = Receipt::read(run.path() / "receipt");
        // A run without a readable receipt comes back empty and does not hold. If copying fails,
        // the search goes on with the next run.
        if (receipt.stillHolds(fingerprints_) && copyOutputs(receipt, run.path(), assets_)) return receipt;
    }
    return std::nullopt;
}

// A run appears on its shelf whole or not at all, so that other bakes may read the cache meanwhile.
void Oven::share(const fs::path& shelf, const Receipt& receipt) const {
    if (cache_.empty()) return;
    // Packing happens beside the shelf, not on it, so fetch() does not come across a half-packed
    // run. The process id keeps bakes in other processes apart.
    const fs::path packing = shelf.string() + ".packing" + std::to_string(getpid());
    std::error_code error;
    fs::create_directories(shelf, error);
    // The run is named by its receipt, so an equal run already on the shelf makes the rename fail.
    // That is harmless: the packed copy is removed below.
    if (copyOutputs(receipt, assets_, packing) && engine::writeFile(packing / "receipt", receipt.text()))
        fs::rename(packing, shelf / hashOf(receipt.text()), error);
    fs::remove_all(packing, error);
}

// Needs all orders, already baked, because files of an order that is left out would be deleted.
// Two orders that claim one output are reported before anything is removed.
void Oven::removeLeftovers(const std::vector<Order>& all) const {
    std::set<std::string> outputs, receipts;
    for (const Order& order : all) {
        for (const std::string& output : order.receipt.outputs)
            if (!outputs.insert(output).second)
                throw engine::ContentError(order.name + ": " + output + " is made by another recipe too");
        receipts.insert(hashOf(order.name));
    }
    removeAllBut(assets_, outputs);
    removeAllBut(receipts_, receipts);
}

}  // namespace bake
