#include "engine/physics/Contacts.h"

#include <bit>
#include <tuple>

#include "engine/physics/Contact.h"
#include "engine/physics/Space.h"

namespace Engine {
namespace {

/// The simulation keeps solid things just apart, so they count as touching from this near.
constexpr float SOLID_GAP = 0.02f;

/// One stay of a collider in the space. Unlike its proxy, this outlives whatever a callback does.
struct Side {
  explicit Side(const Proxy& proxy)
      : collider(proxy.collider), body(proxy.body), serial(proxy.serial), teleports(proxy.teleports) {}

  /// Null once the collider has been disabled, even if it is back.
  Proxy* Find() const {
    Proxy* proxy = collider ? Space::Find(*collider) : nullptr;
    return proxy && proxy->serial == serial ? proxy : nullptr;
  }
  bool IsOnCourse() const {
    const Proxy* proxy = Find();
    return proxy && proxy->teleports == teleports;
  }

  Ref<Collider> collider;
  Ref<Body> body;
  uint64_t serial;
  uint32_t teleports;
};

struct Pair {
  /// In the order in which they are told: one with a body first, and else the older.
  static Pair Of(const Proxy& a, const Proxy& b) {
    const bool isInOrder = std::pair(!a.body, a.serial) < std::pair(!b.body, b.serial);
    return isInOrder ? Pair{Side(a), Side(b)} : Pair{Side(b), Side(a)};
  }
  auto Key() const { return std::minmax({first.serial, second.serial}); }
  bool operator==(const Pair& other) const { return Key() == other.Key(); }

  Side first, second;
};

struct Report {
  enum class Kind { Begin, Stay, End };

  bool operator<(const Report& other) const {
    return std::tuple(fraction, kind, pair.Key()) < std::tuple(other.fraction, other.kind, other.pair.Key());
  }

  float fraction;  // Of the way since the last step.
  Kind kind;
  Pair pair;
};

struct Candidate {
  Bounds swept;
  const Proxy* proxy;
};

std::vector<Pair> touching;

// Kept between steps only for their memory.
std::array<std::vector<Candidate>, Layer::COUNT> candidatesByLayer;
std::vector<Candidate> movers;
std::vector<Report> reports;
std::vector<Ref<Component>> hearers;

bool MayTouch(const Proxy& a, const Proxy& b) {
  // Two colliders without a body have the same one.
  return a.body.Get() != b.body.Get() && Space::Rules().contacts.PartnersOf(a.layer).Has(b.layer);
}

/// Both move in a straight line, turned as they are now.
std::optional<Passage> SweepPair(const Proxy& a, const Proxy& b) {
  Shape mover = a.shape;
  const Vec3 move = (a.shape.center - a.from) - (b.shape.center - b.from);
  mover.center -= move;
  return Sweep(mover, move, b.shape, a.collider->IsTrigger() || b.collider->IsTrigger() ? -FLUSH_DEPTH : SOLID_GAP);
}

void GatherCandidates() {
  for (auto& candidates : candidatesByLayer) candidates.clear();
  movers.clear();
  const LayerPairs& contacts = Space::Rules().contacts;
  for (Proxy& proxy : Space::Proxies()) {
    proxy.Refresh();
    if (!contacts.PartnersOf(proxy.layer).bits) continue;
    const Candidate candidate{Bounds::Along(proxy.from, proxy.shape.center, proxy.reach + SOLID_GAP), &proxy};
    candidatesByLayer[proxy.layer.index].push_back(candidate);
    if (proxy.hasChanged) movers.push_back(candidate);
  }
}

Report Review(const Pair& pair) {
  const Proxy* a = pair.first.Find();
  const Proxy* b = pair.second.Find();
  if (!a || !b || !MayTouch(*a, *b)) return {0, Report::Kind::End, pair};
  if (!a->hasChanged && !b->hasChanged) return {1, Report::Kind::Stay, Pair::Of(*a, *b)};

  const std::optional<Passage> passage = SweepPair(*a, *b);
  if (passage && passage->exit > 1) return {1, Report::Kind::Stay, Pair::Of(*a, *b)};
  return {passage ? passage->exit : 0, Report::Kind::End, pair};
}

void LookForContact(const Proxy& a, const Proxy& b) {
  const Pair pair = Pair::Of(a, b);
  if (!MayTouch(a, b) || std::ranges::count(touching, pair) > 0) return;
  const std::optional<Passage> passage = SweepPair(a, b);
  if (!passage) return;

  // They were apart at the last step, so an overlap at the outset alone comes of how they have turned since.
  const bool hasPassed = passage->exit <= 1;
  if (hasPassed && passage->enter < 0 && !a.isNewHere && !b.isNewHere) return;
  reports.push_back({std::max(passage->enter, 0.0f), Report::Kind::Begin, pair});
  if (hasPassed) reports.push_back({std::max(passage->exit, 0.0f), Report::Kind::End, pair});
}

void LookForContacts(const Candidate& mover) {
  const Proxy& a = *mover.proxy;
  for (uint32_t layers = Space::Rules().contacts.PartnersOf(a.layer).bits; layers; layers &= layers - 1) {
    for (const auto& [swept, b] : candidatesByLayer[std::countr_zero(layers)]) {
      // Of two movers, the older looks after the pair.
      if (swept.Overlaps(mover.swept) && (!b->hasChanged || a.serial < b->serial)) LookForContact(a, *b);
    }
  }
}

using Callback = void (Component::*)(const Contact&);

void Tell(const Side& side, const Contact& contact, Callback callback) {
  if (!side.collider) return;
  const Object& object = contact.own.Owner();
  hearers.clear();
  for (const auto& component : object.Components()) hearers.emplace_back(*component);
  if (side.body && &side.body->Owner() != &object) {
    for (const auto& component : side.body->Owner().Components()) hearers.emplace_back(*component);
  }
  for (Component* hearer : hearers) {
    if (hearer && hearer->IsLive()) (hearer->*callback)(contact);
  }
}

void Tell(const Pair& pair, Callback callback) {
  // Should a callback destroy one of them, its memory still lasts to the end of the frame.
  Collider* first = pair.first.collider;
  Collider* second = pair.second.collider;
  if (!first || !second) return;
  Tell(pair.first, {*first, *second}, callback);
  Tell(pair.second, {*second, *first}, callback);
}

void Deliver(const Report& report) {
  const Pair& pair = report.pair;
  if (report.kind == Report::Kind::End) {
    if (std::erase(touching, pair) > 0) Tell(pair, &Component::OnContactEnd);
    return;
  }
  if (!pair.first.IsOnCourse() || !pair.second.IsOnCourse()) return;
  if (report.kind == Report::Kind::Stay) return Tell(pair, &Component::OnContactStay);
  touching.push_back(pair);
  Tell(pair, &Component::OnContactBegin);
}

}  // namespace

void ReportContacts() {
  GatherCandidates();
  reports.clear();
  for (const Pair& pair : touching) reports.push_back(Review(pair));
  for (const Candidate& mover : movers) LookForContacts(mover);
  for (Proxy& proxy : Space::Proxies()) {
    if (!std::exchange(proxy.hasChanged, false)) continue;
    proxy.from = proxy.shape.center;
    proxy.isNewHere = false;
  }

  std::sort(reports.begin(), reports.end());
  for (const Report& report : reports) Deliver(report);
}

}  // namespace Engine
