/*
 * Reads the command line and runs exactly one of its subcommands: serving the sample content,
 * exporting it, packaging the copies for the game, or surveying the pictures. CLI11 calls the
 * chosen subcommand's callback from within parse, so the work happens there, and main's variables,
 * which the options and callbacks hold by reference, must outlive it. Errors in the arguments and
 * failures of the work both come out of parse as exceptions and end as exit codes.
 */
#include "catalogue/Survey.h"
#include "engine/io/Json.h"
#include "hosting/SampleServer.h"
#include "pictures/PictureFiles.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <unistd.h>

using namespace pelmora;
using namespace pelmora::sample;

namespace
{

// The first six lead the library, so the game expects them.
constexpr int FewestPictures = 6;
constexpr int MostPictures = 100'000;
constexpr int LastYear = 2099;

void AddSiteOptions(CLI::App& command, SiteOptions& options)
{
    const auto setToday = [&options](const std::string& text) {
        const std::optional<DateTime> date = DateTime::Parse(text);
        if (!date || *date < Catalogue::FirstDay() || date->Year() > LastYear)
            throw CLI::ValidationError("--today", fmt::format("expected a date from 2022-06-01 to {}-12-31", LastYear));
        options.today = *date;
    };
    const auto setConfig = [&options](const std::string& file) {
        const std::optional<Json> config = json::Load(file);
        if (!config || !config->is_object())
            throw CLI::ValidationError("--config", file + " does not hold a JSON object");
        // Holds the parsed object written out anew, not the file's own bytes.
        options.config = json::Write(*config);
    };
    command.add_option_function<std::string>("--today", setToday, "The day whose catalogue to offer")
        ->type_name("DATE");
    command.add_option("--pictures", options.pictures, "The size of the library")
        ->check(CLI::Range(FewestPictures, MostPictures))
        ->capture_default_str();
    command.add_option_function<std::string>("--config", setConfig, "Remote configuration, to offer as /config.json")
        ->check(CLI::ExistingFile);
}

void Serve(const SiteOptions& options, int port)
{
    // Blocked before any thread starts, so that these reach only the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    SampleServer server(options, port);
    fmt::print("{}\n", server.Url());
    // Output to a pipe is held back in a buffer, so without the flush a program that started this
    // one would wait for the address in vain.
    std::fflush(stdout);
    server.Prepare(FirstAskedFor(options));
    int received = 0;
    // Returns on the first of the three signals, after which the server is destroyed on the way
    // out and the command ends as a success.
    sigwait(&endings, &received);
}

void Export(const Tree& tree, const std::string& folder)
{
    constexpr size_t BarWidth = 40;
    const bool watched = isatty(STDERR_FILENO);
    // The marks are multiplied before dividing, as whole numbers would otherwise give 0 until the
    // last file: 30 of 120 files make 30 * 40 / 120 = 10. An empty tree never calls this, so its
    // size is not 0 here.
    WriteTree(tree, folder, [&](size_t done) {
        if (watched)
            fmt::print(stderr, "\r[{:<{}}] {} of {}{}", std::string(done * BarWidth / tree.size(), '#'), BarWidth, done,
                       tree.size(), done == tree.size() ? "\n" : "");
    });
    fmt::print("Wrote {} files to {}\n", tree.size(), folder);
}

} // namespace

int main(int argc, char** argv)
{
    SiteOptions options;
    int port = 0;
    std::string folder;

    CLI::App app("Sample content for Pelmora: a whole catalogue of generated pictures.");
    app.require_subcommand(1);

    CLI::App* serve = app.add_subcommand("serve", "Serves it on loopback and prints the base address");
    serve->add_option("--port", port, "0 picks a free one")->check(CLI::Range(0, 65535));
    AddSiteOptions(*serve, options);
    serve->callback([&] { Serve(options, port); });

    CLI::App* exportTree = app.add_subcommand("export", "Writes it as files for a static host");
    exportTree->add_option("DIR", folder)->required();
    AddSiteOptions(*exportTree, options);
    exportTree->add_option("--recent-days", options.recentDays, "Draws no daily pictures older than this")
        ->check(CLI::NonNegativeNumber);
    exportTree->callback([&] { Export(Site(options), folder); });

    CLI::App* package = app.add_subcommand("package", "Writes the copies that come with the game; the build runs this");
    package->add_option("DIR", folder)->required();
    package->callback([&] { WriteTree(PackagedCopies(), folder); });

    std::vector<std::string> keys;
    int threads = 4;
    CLI::App* survey = app.add_subcommand("survey", "Draws the catalogue and judges its pictures as a whole");
    AddSiteOptions(*survey, options);
    survey->add_option("--keys", keys, "Only these pictures, with every zone listed")->delimiter(',');
    survey->add_option("--threads", threads)->check(CLI::Range(1, 64))->capture_default_str();
    std::string sheets;
    survey->add_option("--sheets", sheets, "Writes both pictures of each as a PNG into this folder");
    survey->callback([&] {
        std::vector<Entry> pictures = EveryPicture(Catalogue(options.today, options.pictures));
        if (!keys.empty())
            std::erase_if(pictures, [&](const Entry& e) { return std::ranges::count(keys, e.key) == 0; });
        if (!sheets.empty())
        {
            // bind_front keeps a copy of each recipe, so the sheets can be drawn on other threads
            // after the loop. WriteTree picks its own number of workers, so --threads has no say
            // here.
            Tree tree;
            for (const Entry& picture : pictures)
                tree[picture.key + ".png"] = {"image/png", std::bind_front(PictureFiles::Sheet, picture.ToRecipe())};
            WriteTree(tree, sheets);
            return;
        }
        const std::vector<Drawn> drawn = DrawAll(pictures, threads);
        fmt::print("{}{}", keys.empty() ? "" : DescribeZones(drawn), Describe(Judge(drawn)));
    });

    try
    {
        app.parse(argc, argv);
        return 0;
    }
    catch (const CLI::ParseError& error)
    {
        // This handler must come before the one for std::exception, which ParseError derives from.
        // Asking for --help arrives here too, and exit turns it into 0.
        return app.exit(error);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "pelmora-content: {}\n", error.what());
        return 1;
    }
}
