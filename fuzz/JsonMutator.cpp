// Flipped bytes seldom leave a text well-formed, so most mutations of a JSON input change its values instead.

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

// libFuzzer's own byte mutator: it changes the buffer in place, may grow it up to maxSize, and
// returns the new size.
extern "C" size_t LLVMFuzzerMutate(char* bytes, size_t size, size_t maxSize);

namespace tilewyrm::fuzz {
namespace {

constexpr char kAwkwardValues[] = R"([null, true, false, "", "0", "-1", ".", "..", "/", "\u0000", "龙🐉\n", [], {}, [[]],
    [0, 0], [1e30, -1e30], 0, 1, -1, -2, 0.5, 1e-40, 255, 65536, 1e9, 3e38, -3e38, 1e308, 2147483647, -2147483648,
    2147483648, 9223372036854775807, -9223372036854775808, 18446744073709551615])";

// Gathers the value itself and all that is nested in it, parents first. The pointers reach into
// the tree, so they hold only until a container in it changes.
void ListValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& each : value) ListValues(each, values);
}

std::string MutateBytes(std::string text) {
    const size_t size = text.size();
    // Leaves room to grow, even for an empty string: 3 bytes may become up to 14.
    text.resize(2 * size + 8);
    text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
    return text;
}

void Mutate(Json& document, RandomSource& random) {
    static const Json awkward = Json::parse(kAwkwardValues);
    const auto anyOf = [&](auto& items) { return std::next(items.begin(), random.Range(0, int(items.size()))); };
    std::vector<Json*> values;
    ListValues(document, values);
    Json& value = **anyOf(values);
    // A copy, since both picks may be the same value or one may lie inside the other, and the
    // change below would then alter what it reads.
    const Json other = **anyOf(values);

    // 0 replaces and 1 erases. 2 and 3 make a change that suits the type, as does a 1 that found
    // nothing to erase. What is left, such as a 4 or a null met by 2, takes an awkward value.
    const int way = random.Range(0, 6);
    if (way == 0) {
        value = other;
    } else if (way == 1 && value.is_structured() && !value.empty()) {
        value.erase(anyOf(value));
    } else if (way <= 3 && value.is_array()) {
        value.push_back(value.empty() ? other : Json(*anyOf(value)));
    } else if (way <= 3 && value.is_object() && other.is_object()) {
        value.update(other);
    } else if (way <= 3 && value.is_string()) {
        value = MutateBytes(value);
    } else if (way <= 3 && value.is_number()) {
        value = random.Range(-3, 100);
    } else {
        value = *anyOf(awkward);
    }
}

}  // namespace
}  // namespace tilewyrm::fuzz

extern "C" size_t LLVMFuzzerCustomMutator(char* bytes, size_t size, size_t maxSize, unsigned seed) {
    using namespace tilewyrm;
    RandomSource random(seed);
    if (auto document = ParseJson({bytes, size}); document && random.Range(0, 5) > 0) {
        fuzz::Mutate(*document, random);
        // A text too long for the buffer is dropped, and the bytes, still as they came, are
        // mutated below.
        if (const std::string text = JsonText(*document); text.size() <= maxSize) return text.copy(bytes, maxSize);
    }
    return LLVMFuzzerMutate(bytes, size, maxSize);
}
