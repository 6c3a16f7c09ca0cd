/*
 * Turns the command line into an Options value. Defaults are filled in first, and parsing
 * overwrites only what the user gives. The answers are gathered as words and converted at the end,
 * once parsing has checked them.
 */
#include "sample/main/Options.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace NkSample {
namespace {

/// An empty value is what a shell makes of a variable that is not set.
std::string RefuseEmpty(const std::string& value) { return value.empty() ? "it must not be empty" : ""; }

}  // namespace

Options Options::Parse(int argc, char** argv, const std::filesystem::path& buildFolder) {
  Options options{.dataFolder = buildFolder / "data", .world = {.cdnFolder = buildFolder / "cdn"}};
  std::vector<std::string> answers;

  CLI::App app("Updates the sample game from local services, and plays it.", "sample-game");
  app.footer("The exit status is 0 when the game logic ran.");
  app.get_formatter()->column_width(33);
  app.add_flag("--headless", options.headless, "Use the terminal, even with a display");
  app.add_option("--data", options.dataFolder,
                 "The persistent data folder (default: data/ in the build folder)")
      ->option_text("DIR")
      ->check(&RefuseEmpty);
  app.add_option("--cdn", options.world.cdnUrl,
                 "The content-delivery base address, in place of the local one")
      ->option_text("URL")
      ->check(&RefuseEmpty);
  app.add_option("--package-version", options.world.packageVersion,
                 "The package version that the version record names (default: the last packed)")
      ->option_text("V");
  app.add_flag("--offline", options.offline,
               "Report the network as not reachable, which offers the offline road");
  // The delimiter lets one argument carry several answers: "confirm,cancel" gives two, in that
  // order. Other words are refused while parsing.
  app.add_option("--answers", answers, "Answer the pop-ups in order, and cancel once these run out")
      ->option_text("confirm,cancel,...")
      ->delimiter(',')
      ->check(CLI::IsMember({"confirm", "cancel"}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a ParseError too. Its exit function prints the fitting text and
    // returns 0 for help and another status for a mistake.
    std::exit(app.exit(error));
  }

  // The optional stays unset without --answers, which the caller needs to tell "nothing scripted"
  // from a list of answers.
  if (!answers.empty()) options.answers.emplace();
  for (const std::string& answer : answers) {
    options.answers->push_back(answer == "confirm" ? Answer::Confirm : Answer::Cancel);
  }
  return options;
}

}  // namespace NkSample
