/*
 * Turns one line of text into calls on the driver and gives the outcome as a node. The first word
 * picks a row of the command table, and that row's handler takes its arguments from the words
 * left, acts through the driver and may add values to the answer. Wrong arguments throw `Misuse`,
 * which becomes a `Failure` that shows the command's usage; a `Failure` in turn becomes an answer
 * whose "ok" is false. The words are views into the line, so its text has to stay alive until the
 * command is done.
 */
#include "playtest/Commands.h"

#include <cctype>

#include "battle/flow/GamePhase.h"
#include "engine/core/Enum.h"
#include "playtest/Autoplay.h"
#include "playtest/Driver.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr std::string_view BLANKS = " \t\r";
/// Far beyond any real use, and small enough that nothing made from it overflows.
constexpr double LARGEST_NUMBER = 1e8;

/// What a command throws when its words are not the ones it takes.
struct Misuse {};

// Text of nothing but blanks comes out empty: the first search finds nothing, so `min` limits the
// cut to the whole size, and the second gives `npos`, which plus one wraps round to a length of 0.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
  return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

// The limit holds for both signs and lets callers turn the result into an int without overflow.
double ToNumber(std::string_view word) {
  const auto number = Node(word).ToNumber();
  if (!number || std::abs(*number) > LARGEST_NUMBER) throw Misuse();
  return *number;
}

bool Choose(std::string_view word, std::string_view yes, std::string_view no) {
  if (word != yes && word != no) throw Misuse();
  return word == yes;
}

/// The rest of a command's line. `Last…` also makes sure that nothing follows.
class Words {
 public:
  // `_rest` is kept trimmed at both ends, here and in `Take`. That is why an empty `_rest` means
  // that no word is left, and why a word starts at its first character.
  explicit Words(std::string_view line) : _rest(Trimmed(line)) {}

  bool IsAtEnd() const { return _rest.empty(); }
  void End() const {
    if (!IsAtEnd()) throw Misuse();
  }

  // At the last word there is no blank to find, and the `npos` that comes back makes `Take` give
  // all that remains.
  std::string_view Next() { return Take(_rest.find_first_of(BLANKS)); }
  /// Blanks and all.
  std::string_view Rest() { return Take(_rest.npos); }

  // Splits at the first '=', so "a=b=c" gives "a" and "b=c". The value ends at the next blank and
  // so cannot hold one.
  std::pair<std::string_view, std::string_view> NextSetting() {
    const std::string_view word = Next();
    const size_t equals = word.find('=');
    if (equals == word.npos) throw Misuse();
    return {word.substr(0, equals), word.substr(equals + 1)};
  }

  double LastSeconds() {
    const double seconds = ToNumber(Rest());
    if (seconds < 0) throw Misuse();
    return seconds;
  }

  // Braces evaluate their items from left to right, so X is taken before Y. As arguments in
  // parentheses the two could be taken in either order.
  Vec2 LastPoint() { return {ToNumber(Next()), ToNumber(Rest())}; }

 private:
  std::string_view Take(size_t length) {
    if (IsAtEnd()) throw Misuse();
    // `substr` cuts a length that is too large down to what is there, so `npos` is a valid length
    // here.
    const std::string_view taken = _rest.substr(0, length);
    _rest = Trimmed(_rest.substr(taken.size()));
    return taken;
  }

  std::string_view _rest;
};

/// In any case; Escape is the back key, and a digit stands for itself.
Key ToKey(std::string_view word) {
  std::string name;
  // The first letter is raised and the others lowered, so "sPACE" becomes "Space". The letters are
  // unsigned because `toupper` and `tolower` are undefined for negative values.
  for (const unsigned char letter : word) name += name.empty() ? std::toupper(letter) : std::tolower(letter);
  if (name == "Escape") return Key::Back;
  if (const auto key = EnumFromName<Key>(name)) return *key;
  // Tried after the plain name: "5" is looked up as "5" first and then as "Digit5".
  if (const auto key = EnumFromName<Key>("Digit" + name)) return *key;
  throw Failure(fmt::format("there is no key '{}'", word));
}

// Copies the values of the state in beside "ok", rather than nesting them. `Until` calls this too,
// after it has used up its own words, so that the check for the end passes.
void State(Driver& driver, Words& words, Node& answer) {
  words.End();
  for (const Node& value : driver.State()) answer.Set(value.Key(), value);
}

void Ui(Driver&, Words& words, Node& answer) {
  words.End();
  Node widgets = Node::List();
  for (const Widget& widget : VisibleWidgets()) widgets.Add(widget.ToNode());
  answer.Set("widgets", std::move(widgets));
}

void Until(Driver& driver, Words& words, Node& answer) {
  const auto [key, value] = words.NextSetting();
  driver.Until(key, value, words.IsAtEnd() ? Driver::DEFAULT_PATIENCE : words.LastSeconds());
  State(driver, words, answer);
}

void Release(Driver& driver, Words& words, Node&) {
  words.End();
  driver.Release();
}

void Ads(Driver& driver, Words& words, Node&) {
  const auto mode = EnumFromName<AdViewer::Mode>(words.Rest());
  if (!mode) throw Misuse();
  driver.SetAds(*mode);
}

void Play(Driver& driver, Words& words, Node& answer) {
  // Settings may come in any order. One left out keeps the plan's default, and one given twice
  // keeps its last value.
  AutoplayPlan plan;
  while (!words.IsAtEnd()) {
    const auto [key, value] = words.NextSetting();
    if (key == "stages") {
      // The fraction is dropped, so "stages=2.9" plays 2.
      plan.stages = TruncateToInt(ToNumber(value));
    } else if (key == "until") {
      if (!EnumFromName<Quorbit::E_GamePhase>(value)) throw Misuse();  // It would never come.
      plan.untilPhase = value;
    } else if (key == "along") {
      plan.untilShare = static_cast<float>(ToNumber(value));
    } else if (key == "steer") {
      plan.steers = Choose(value, "well", "none");
    } else if (key == "videos") {
      plan.watchesVideos = Choose(value, "yes", "no");
    } else {
      throw Misuse();
    }
  }
  answer.Set("runs", Autoplay(driver, plan));
}

void ReportTimings(Driver& driver, Words& words, Node& answer) {
  words.End();
  for (const Node& value : driver.TakeTimings()) answer.Set(value.Key(), value);
}

struct Command {
  std::string_view usage;
  void (*run)(Driver&, Words&, Node& answer);

  // A usage without a blank, such as "state", is its own name: `find` gives `npos` and `substr`
  // takes the whole.
  std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

const Command COMMANDS[] = {
    {"state", State},
    {"ui", Ui},
    {"find COMPONENT",
     [](Driver& driver, Words& words, Node& answer) { answer.Set("found", driver.Find(words.Rest())); }},
    {"wait SECONDS", [](Driver& driver, Words& words, Node&) { driver.Wait(words.LastSeconds()); }},
    {"until KEY=VALUE [SECONDS]", Until},
    {"tap NAME", [](Driver& driver, Words& words, Node&) { driver.Tap(words.Rest()); }},
    {"press X Y", [](Driver& driver, Words& words, Node&) { driver.Press(words.LastPoint()); }},
    {"move X Y", [](Driver& driver, Words& words, Node&) { driver.Move(words.LastPoint()); }},
    {"release", Release},
    {"key NAME", [](Driver& driver, Words& words, Node&) { driver.PressKey(ToKey(words.Rest())); }},
    {"type TEXT", [](Driver& driver, Words& words, Node&) { driver.Type(words.Rest()); }},
    {"pause SECONDS", [](Driver& driver, Words& words, Node&) { driver.Pause(words.LastSeconds()); }},
    {"ads earn|skip|nofill|fail|hold", Ads},
    {"autoplay [stages=N] [until=PHASE] [along=SHARE] [steer=well|none] [videos=yes|no]", Play},
    {"monkey SECONDS", [](Driver& driver, Words& words, Node&) { driver.Monkey(words.LastSeconds()); }},
    {"shot FILE.png", [](Driver& driver, Words& words, Node&) { driver.Shot(std::string(words.Rest())); }},
    {"timings", ReportTimings},
};

// Gathers the names it passes on the way, so that by the time the search has failed the message
// can list the whole table.
const Command& FindCommand(std::string_view name) {
  std::string known;
  for (const Command& command : COMMANDS) {
    if (command.Name() == name) return command;
    known += fmt::format(" {}", command.Name());
  }
  throw Failure(fmt::format("unknown command '{}'; there are:{}", name, known));
}

void Run(Driver& driver, Words words, Node& answer) {
  // A blank line is no error; its answer holds "ok" alone.
  if (words.IsAtEnd()) return;
  // Outside the `try`, since an unknown command has no usage to show. A `Failure` from the handler
  // passes through the `catch` below unchanged.
  const Command& command = FindCommand(words.Next());
  try {
    command.run(driver, words, answer);
  } catch (const Misuse&) {
    throw Failure(fmt::format("usage: {}", command.usage));
  }
}

}  // namespace

Node Execute(Driver& driver, std::string_view line) {
  try {
    // The answer lives inside the `try`, so whatever a handler had set before it failed is dropped
    // with it.
    Node answer = Node::Map({{"ok", true}});
    Run(driver, Words(line), answer);
    return answer;
  } catch (const Failure& failure) {
    return Node::Map({{"ok", false}, {"error", failure.what()}});
  }
}

std::string CommandUsages() {
  std::string usages;
  for (const Command& command : COMMANDS) usages += fmt::format("  {}\n", command.usage);
  return usages;
}

}  // namespace Playtest
