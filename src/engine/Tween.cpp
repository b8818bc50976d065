/*
 * Animates float fields and world positions of nodes over game time, singly or in nested groups.
 * Records live in slots_ and are reused through free_; a Tween handle is an index plus a
 * generation, so a handle to a finished tween quietly does nothing. nextEvent tells the step loop
 * when the next begin or end falls due, evaluate brings running tweens to that moment, and runNext
 * handles one event. Killing or finishing only marks a slot dead; compact, called after the loop,
 * frees it.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace koikoi::engine {

// ---- Tween handle ----

Tween& Tween::ease(Ease e) {
    if (auto* s = tweens_ ? tweens_->slot(*this) : nullptr) s->ease = e;
    return *this;
}

Tween& Tween::delay(double seconds) {
    if (auto* s = tweens_ ? tweens_->slot(*this) : nullptr) {
        s->delay = std::max(0.0, seconds);
        tweens_->refreshLength(s->parent);
    }
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (auto* s = tweens_ ? tweens_->slot(*this) : nullptr) {
        // A negative count repeats for ever; 0 and 1 both play once.
        s->loops = count < 0 ? kEndless : std::max(1, count);
        s->loopType = type;
        tweens_->refreshLength(s->parent);
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* s = tweens_ ? tweens_->slot(*this) : nullptr) s->onComplete = std::move(fn);
    return *this;
}

// Places child at the group's cursor and moves the cursor to the child's end: a child with delay
// 0.5 and duration 1 appended at 2 leaves it at 3.5. Set delay and loops before appending, since
// changing them later updates the group's length but does not move the cursor.
Tween& Tween::append(Tween child) {
    auto* s = tweens_ ? tweens_->slot(*this) : nullptr;
    if (!s || s->kind != Tweens::Kind::Group) return *this;
    const double at = s->cursor;
    insert(at, child);
    auto* c = tweens_->slot(child);
    if (auto* group = tweens_->slot(*this);
        group && c && c->parent == static_cast<std::int32_t>(index_))
        group->cursor = at + c->delay + tweens_->totalOf(*c);
    return *this;
}

Tween& Tween::insert(double at, Tween child) {
    auto* s = tweens_ ? tweens_->slot(*this) : nullptr;
    auto* c = child.tweens_ == tweens_ && tweens_ ? tweens_->slot(child) : nullptr;
    // The child must belong to the same Tweens and not have begun, and a group cannot hold itself.
    if (!s || !c || s->kind != Tweens::Kind::Group || c == s || c->started) return *this;
    c->parent = static_cast<std::int32_t>(index_);
    c->offset = std::max(0.0, at);
    tweens_->refreshLength(c->parent);
    return *this;
}

Tween& Tween::appendInterval(double seconds) {
    if (auto* s = tweens_ ? tweens_->slot(*this) : nullptr; s && s->kind == Tweens::Kind::Group) {
        s->cursor += std::max(0.0, seconds);
        // Counts even without a tween after it, so a trailing pause delays the group's end.
        s->length = std::max(s->length, s->cursor);
    }
    return *this;
}

bool Tween::active() const {
    return tweens_ && tweens_->slot(*this) != nullptr;
}

void Tween::kill() {
    if (tweens_ && tweens_->slot(*this)) tweens_->killSlot(index_);
}

// ---- Tweens ----

Tweens::Tweens(const Clock& clock) : clock_(clock) {
    slots_.reserve(256);
    active_.reserve(256);
    free_.reserve(256);
}

Tweens::Slot* Tweens::slot(const Tween& t) {
    if (t.index_ >= slots_.size()) return nullptr;
    Slot& s = slots_[t.index_];
    return s.live && s.generation == t.generation_ ? &s : nullptr;
}

Tween Tweens::make(Kind kind, Node* target) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // Carried over the reset below; starting again from zero would let old handles match the new
    // tween.
    const std::uint32_t generation = s.generation + 1;
    s = Slot{};
    s.generation = generation;
    s.live = true;
    s.kind = kind;
    if (target) {
        s.target = target->ref();
        s.hasTarget = true;
    }
    s.tag = tag_;
    s.created = clock_.time();
    s.serial = nextSerial_++;
    // New entries go to the end and compact keeps the order, so active_ stays in creation order
    // even when slot indices are reused.
    active_.push_back(index);
    return Tween(this, index, generation);
}

// Records raw pointers, so the fields must live at least as long as owner, whose node reference is
// what guards them. Both lists must have the same length, at most four, the size of the buffer in
// apply. With empty lists the tween changes nothing but still takes its time and completes.
Tween Tweens::fieldTween(Node& owner, std::initializer_list<float*> fields,
                         std::initializer_list<float> to, double duration) {
    Tween t = make(Kind::Field, &owner);
    Slot& s = slots_[t.index_];
    s.duration = std::max(0.0, duration);
    for (float* f : fields) s.fields[s.count++] = f;
    int i = 0;
    for (float v : to) s.to[i++] = v;
    return t;
}

// axes is a bit mask: 1 for x, 2 for y, 4 for z. All three coordinates are captured and computed,
// but apply writes only the chosen ones, so separate tweens can drive separate axes of one node.
Tween Tweens::worldMove(Node& node, std::uint8_t axes, Vec3 to, double duration) {
    Tween t = make(Kind::WorldPosition, &node);
    Slot& s = slots_[t.index_];
    s.duration = std::max(0.0, duration);
    s.axes = axes;
    s.count = 3;
    s.to[0] = to.x;
    s.to[1] = to.y;
    s.to[2] = to.z;
    return t;
}

Tween Tweens::move(Node& node, Vec3 to, double duration) {
    return worldMove(node, 7, to, duration);
}
Tween Tweens::moveX(Node& node, float to, double duration) {
    return worldMove(node, 1, {to, 0, 0}, duration);
}
Tween Tweens::moveY(Node& node, float to, double duration) {
    return worldMove(node, 2, {0, to, 0}, duration);
}
Tween Tweens::moveZ(Node& node, float to, double duration) {
    return worldMove(node, 4, {0, 0, to}, duration);
}

Tween Tweens::moveLocal(Node& node, Vec3 to, double duration) {
    Vec3& p = node.localPosition;
    return fieldTween(node, {&p.x, &p.y, &p.z}, {to.x, to.y, to.z}, duration);
}

Tween Tweens::rotate(Node& node, Vec3 euler, double duration) {
    Vec3& r = node.localEuler;
    return fieldTween(node, {&r.x, &r.y, &r.z}, {euler.x, euler.y, euler.z}, duration);
}

Tween Tweens::scale(Node& node, float to, double duration) {
    return scale(node, Vec3{to, to, to}, duration);
}
Tween Tweens::scale(Node& node, Vec3 to, double duration) {
    Vec3& k = node.localScale;
    return fieldTween(node, {&k.x, &k.y, &k.z}, {to.x, to.y, to.z}, duration);
}
Tween Tweens::scaleX(Node& node, float to, double duration) {
    return fieldTween(node, {&node.localScale.x}, {to}, duration);
}
Tween Tweens::scaleY(Node& node, float to, double duration) {
    return fieldTween(node, {&node.localScale.y}, {to}, duration);
}

Tween Tweens::color(Node& node, Color to, double duration) {
    if (!node.sprite()) {
        base::logWarning("tween: no sprite on '", node.name(), "' to colour");
        // Keeps the requested duration, so a sequence holding this tween keeps its timing.
        return fieldTween(node, {}, {}, duration);
    }
    return Tweens::to(node, &node.sprite()->color, to, duration);
}

Tween Tweens::fade(Node& node, float alpha, double duration) {
    if (!node.sprite()) {
        base::logWarning("tween: no sprite on '", node.name(), "' to fade");
        return fieldTween(node, {}, {}, duration);
    }
    return fieldTween(node, {&node.sprite()->color.a}, {alpha}, duration);
}

Tween Tweens::to(Node& owner, float* field, float to, double duration) {
    return fieldTween(owner, {field}, {to}, duration);
}
Tween Tweens::to(Node& owner, Color* field, Color to, double duration) {
    return fieldTween(owner, {&field->r, &field->g, &field->b, &field->a}, {to.r, to.g, to.b, to.a},
                      duration);
}
Tween Tweens::fade(Node& owner, Color* field, float alpha, double duration) {
    return fieldTween(owner, {&field->a}, {alpha}, duration);
}

Tween Tweens::sequence(Node* owner) {
    return make(Kind::Group, owner);
}

// Length without the delay. A group takes its length from refreshLength; its own duration and
// loops play no part.
double Tweens::totalOf(const Slot& s) const {
    if (s.kind == Kind::Group) return s.length;
    if (s.loops == kEndless) return kNever;
    return s.duration * s.loops;
}

// A child's begin is worked out from its parent each time: a group created at 10 with no delay,
// holding a child at offset 1.5 with delay 0.5, begins it at 12. The creation time counts only for
// tweens outside a group.
double Tweens::beginOf(const Slot& s) const {
    if (s.parent < 0) return s.created + s.delay;
    return beginOf(slots_[s.parent]) + s.offset + s.delay;
}

void Tweens::refreshLength(std::int32_t group) {
    if (group < 0) return;
    Slot& g = slots_[group];
    // Starting from the cursor keeps trailing intervals; after that the latest child end counts,
    // so inserted children running 0 to 2 and 1 to 4 give 4.
    double length = g.cursor;
    for (std::uint32_t i : active_) {
        const Slot& c = slots_[i];
        if (c.live && c.parent == group) length = std::max(length, c.offset + c.delay + totalOf(c));
    }
    g.length = length;
    refreshLength(g.parent);
}

// Ends a tween without its final value or its callback. Children go down with their group, because
// beginOf reads the parent's slot, which may be reused after compact. active_ itself is left
// alone, so callers can kill while looping over it.
void Tweens::killSlot(std::uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live) return;
    s.live = false;
    s.onComplete = nullptr;
    if (s.kind == Kind::Group)
        for (std::uint32_t i : active_)
            if (slots_[i].live && slots_[i].parent == static_cast<std::int32_t>(index)) killSlot(i);
}

int Tweens::kill(Node& node) {
    int n = 0;
    for (std::uint32_t i : active_) {
        Slot& s = slots_[i];
        if (s.live && s.hasTarget && s.target.get() == &node) {
            killSlot(i);
            ++n;
        }
    }
    return n;
}

int Tweens::killTagged(const void* tag) {
    int n = 0;
    for (std::uint32_t i : active_) {
        if (slots_[i].live && slots_[i].tag == tag) {
            killSlot(i);
            ++n;
        }
    }
    return n;
}

bool Tweens::isTweening(const Node& node) const {
    return std::any_of(active_.begin(), active_.end(), [&](std::uint32_t i) {
        return slots_[i].live && slots_[i].hasTarget && slots_[i].target.get() == &node;
    });
}

std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(),
                                                  [&](std::uint32_t i) { return slots_[i].live; }));
}

// Lets each endless tween run on to the end of its current cycle and stop there. A yoyo of
// duration 1 has a cycle of 2, so at 3.2 seconds it is set to rest at 4; moving tells whether it
// has got there.
void Tweens::restEndless(double time) {
    for (std::uint32_t i : active_) {
        Slot& s = slots_[i];
        if (!s.live || !endless(s) || s.restAt != kNever) continue;
        // A yoyo shows its start pose after every second leg, the others
        // after every cycle.
        const double cycle = s.duration * (s.loopType == LoopType::Yoyo ? 2 : 1);
        const double own = std::max(0.0, time - beginOf(s) - s.held);
        s.restAt = cycle > 0 ? std::ceil(own / cycle) * cycle : own;
    }
}

// Time spent resting goes into held: a tween resting at 4 and woken at 7 gets 3 more held seconds
// and goes on from 4 without a jump. One woken before it came to rest just carries on.
void Tweens::wakeEndless(double time) {
    for (std::uint32_t i : active_) {
        Slot& s = slots_[i];
        if (!s.live || s.restAt == kNever) continue;
        const double own = time - beginOf(s) - s.held;
        if (own > s.restAt) s.held += own - s.restAt;
        s.restAt = kNever;
    }
}

bool Tweens::moving(double time) const {
    if (finiteLive()) return true;
    return std::any_of(active_.begin(), active_.end(), [&](std::uint32_t i) {
        const Slot& s = slots_[i];
        return s.live && endless(s) && time - beginOf(s) - s.held < s.restAt;
    });
}

bool Tweens::finiteLive() const {
    return std::any_of(active_.begin(), active_.end(), [&](std::uint32_t i) {
        return slots_[i].live && totalOf(slots_[i]) != kNever;
    });
}

// Start values are read when the tween begins, not when it is created, so a later tween in a
// sequence starts from where the earlier ones left the field.
void Tweens::capture(Slot& s) {
    if (s.kind == Kind::WorldPosition) {
        const Vec3 p = s.target.get()->worldPosition();
        s.from[0] = p.x;
        s.from[1] = p.y;
        s.from[2] = p.z;
    } else {
        for (int i = 0; i < s.count; ++i) s.from[i] = *s.fields[i];
    }
}

namespace {

// a + (b - a)·p, landing exactly on a and b at the ends.
float lerp(float a, float b, double p) {
    if (p <= 0) return a;
    if (p >= 1) return b;
    return static_cast<float>(a + (static_cast<double>(b) - a) * p);
}

}  // namespace

void Tweens::apply(Slot& s, double time) {
    if (s.kind == Kind::Group || s.count == 0) return;
    const double total = totalOf(s);
    double elapsed = std::min(std::clamp(time - beginOf(s) - s.held, 0.0, total), s.restAt);
    double loop = 0, progress = 1;
    if (s.duration > 0) {
        loop = std::floor(elapsed / s.duration);
        double frac = elapsed / s.duration - loop;
        // At the very end the floor gives one loop too many: duration 2 with 3 loops at 6 seconds
        // gives loop 3, fraction 0, corrected to loop 2, fraction 1.
        if (s.loops != kEndless && loop >= s.loops) {
            loop = s.loops - 1;
            frac = 1;
        }
        progress = applyEase(s.ease, static_cast<float>(frac));
        if (s.loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1)
            progress = 1 - applyEase(s.ease, static_cast<float>(frac));
    } else if (s.loops != kEndless) {
        // With no duration the pose after the last loop shows at once; a yoyo with an even count
        // is back at its start.
        loop = s.loops - 1;
        if (s.loopType == LoopType::Yoyo && s.loops % 2 == 0) progress = 0;
    }
    float value[4];
    for (int i = 0; i < s.count; ++i) {
        if (s.loopType == LoopType::Incremental) {
            // Each loop starts where the last one ended: from 0 to 10, halfway through the third
            // loop with linear easing, is 25.
            const double delta = static_cast<double>(s.to[i]) - s.from[i];
            value[i] = static_cast<float>(s.from[i] + delta * (loop + progress));
        } else {
            value[i] = lerp(s.from[i], s.to[i], progress);
        }
    }
    if (s.kind == Kind::WorldPosition) {
        Node* node = s.target.get();
        Vec3 p = node->worldPosition();
        if (s.axes & 1) p.x = value[0];
        if (s.axes & 2) p.y = value[1];
        if (s.axes & 4) p.z = value[2];
        node->setWorldPosition(p);
    } else {
        for (int i = 0; i < s.count; ++i) *s.fields[i] = value[i];
    }
}

bool Tweens::nextEvent(double& time) const {
    double best = kNever;
    for (std::uint32_t i : active_) {
        const Slot& s = slots_[i];
        if (!s.live) continue;
        const double begin = beginOf(s);
        best = std::min(best, s.started ? begin + totalOf(s) : begin);
    }
    if (best == kNever) return false;
    time = best;
    return true;
}

bool Tweens::runNext(double time) {
    // Earliest event; at one moment begins come before ends and a sequence
    // ends after its children, then creation order.
    int bestIndex = -1;
    double bestTime = kNever;
    int bestPhase = 0;
    for (std::uint32_t i : active_) {
        Slot& s = slots_[i];
        if (!s.live) continue;
        // Dropped without its callback; left live, it would go on being reported by nextEvent.
        if (targetGone(s)) {
            killSlot(i);
            continue;
        }
        const double begin = beginOf(s);
        const double t = s.started ? begin + totalOf(s) : begin;
        const int phase = !s.started ? 0 : (s.kind == Kind::Group ? 2 : 1);
        if (t > time) continue;
        // Strict comparisons leave full ties to the entry met first, the one created earlier.
        if (bestIndex < 0 || t < bestTime || (t == bestTime && phase < bestPhase)) {
            bestIndex = static_cast<int>(i);
            bestTime = t;
            bestPhase = phase;
        }
    }
    if (bestIndex < 0) return false;
    Slot& s = slots_[bestIndex];
    if (!s.started) {
        s.started = true;
        capture(s);
        return true;
    }
    apply(s, bestTime);
    s.live = false;
    // Moved out first, because the callback may create tweens and make slots_ grow, which would
    // leave s dangling.
    std::function<void()> done = std::move(s.onComplete);
    s.onComplete = nullptr;
    if (done) done();
    return true;
}

void Tweens::evaluate(double time) {
    for (std::uint32_t i : active_) {
        Slot& s = slots_[i];
        if (!s.live || !s.started) continue;
        if (targetGone(s)) {
            killSlot(i);
            continue;
        }
        apply(s, time);
    }
}

// Must not run while active_ is being walked. The target reference is released now rather than
// when the slot is reused.
void Tweens::compact() {
    std::erase_if(active_, [&](std::uint32_t i) {
        if (slots_[i].live) return false;
        slots_[i].target = NodeRef();
        free_.push_back(i);
        return true;
    });
}

}  // namespace koikoi::engine
