#include "core/util/CollectionExtensions.h"

#include "core/util/ExtraEnumerableExtensions.h"
#include "core/util/ListExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <forward_list>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Vellgate::Core::Util::CollectionExtensions;
using Vellgate::Core::Util::ExtraEnumerableExtensions;
using Vellgate::Core::Util::ListExtensions;

class CollectionExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::ResetShared(5150); }
};

TEST_F(CollectionExtensionsTest, EmptySourcesGiveTheErrorOrTheDefault) {
    const std::vector<int> empty;
    try {
        CollectionExtensions::GetRandomElement(empty);
        FAIL();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Source sequence has no elements");
    }
    const std::vector<const char*> noNames;
    EXPECT_EQ(CollectionExtensions::GetRandomElementOrDefault(noNames), nullptr);
    int result = 9;
    EXPECT_FALSE(CollectionExtensions::TryGetRandomElement(empty, result));
    EXPECT_EQ(result, 0);
    std::forward_list<int> emptySequence;
    EXPECT_FALSE(CollectionExtensions::TryGetRandomElement(emptySequence, result));
}

TEST_F(CollectionExtensionsTest, EveryShapePicksUniformly) {
    const std::vector<int> list = {0, 1, 2};
    const std::set<int> set = {0, 1, 2};
    const std::forward_list<int> sequence = {0, 1, 2};
    const int draws = 30000;
    int counts[3][3] = {};
    for (int i = 0; i < draws; ++i) {
        ++counts[0][CollectionExtensions::GetRandomElement(list)];
        ++counts[1][CollectionExtensions::GetRandomElement(set)];
        ++counts[2][CollectionExtensions::GetRandomElement(sequence)];
    }
    for (int shape = 0; shape < 3; ++shape) {
        for (int value = 0; value < 3; ++value) {
            EXPECT_NEAR(counts[shape][value] / static_cast<double>(draws), 1.0 / 3.0, 0.012) << shape << " " << value;
        }
    }
}

TEST_F(CollectionExtensionsTest, ShapesWithACountDrawOnceAndSequencesOncePerElement) {
    const std::set<int> set = {1, 2, 3};
    Engine::Random copy = Engine::Random::shared();
    CollectionExtensions::GetRandomElement(set);
    copy.NextUInt();
    EXPECT_EQ(Engine::Random::shared().state(), copy.state());

    const std::forward_list<int> sequence = {1, 2, 3};
    CollectionExtensions::GetRandomElement(sequence);
    for (int i = 0; i < 3; ++i) {
        copy.NextUInt();
    }
    EXPECT_EQ(Engine::Random::shared().state(), copy.state());
}

TEST_F(CollectionExtensionsTest, Shuffles) {
    std::vector<int> none;
    std::vector<int> one = {7};
    const auto before = Engine::Random::shared().state();
    CollectionExtensions::Shuffle(none);
    CollectionExtensions::Shuffle(one);
    EXPECT_EQ(Engine::Random::shared().state(), before);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    CollectionExtensions::Shuffle(a, 1234);
    CollectionExtensions::Shuffle(b, 1234);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Engine::Random::shared().state(), before); // the seeded form owns its generator
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    CollectionExtensions::Shuffle(b);
    std::sort(b.begin(), b.end());
    EXPECT_EQ(b, sorted);
}

TEST_F(CollectionExtensionsTest, SwitchPlacesIgnoresIndicesOutsideTheList) {
    std::vector<int> list = {1, 2, 3};
    CollectionExtensions::SwitchPlaces(list, 0, 3);
    CollectionExtensions::SwitchPlaces(list, -1, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    CollectionExtensions::SwitchPlaces(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

struct Keyed {
    int key;
    int id;
    bool operator<(const Keyed& other) const { return key < other.key; }
};

TEST_F(CollectionExtensionsTest, AddSorted) {
    struct Case {
        int item;
        std::vector<int> expectedIds; // ids in list order; the new one is 9
    };
    // [1, 3, 5] with ids 0, 1, 2.
    const Case cases[] = {
        {6, {0, 1, 2, 9}}, {0, {9, 0, 1, 2}}, {4, {0, 1, 9, 2}}, {5, {0, 1, 2, 9}}, // equal to the last: after it
        {1, {9, 0, 1, 2}},                                                          // equal to the first: before it
        {3, {0, 9, 1, 2}},                                                          // equal to an inner one: before it
    };
    for (const Case& c : cases) {
        std::vector<Keyed> list = {{1, 0}, {3, 1}, {5, 2}};
        CollectionExtensions::AddSorted(list, Keyed{c.item, 9});
        std::vector<int> ids;
        for (const Keyed& k : list) {
            ids.push_back(k.id);
        }
        EXPECT_EQ(ids, c.expectedIds) << c.item;
    }
    std::vector<int> empty;
    CollectionExtensions::AddSorted(empty, 4);
    EXPECT_EQ(empty, std::vector<int>{4});
}

TEST_F(CollectionExtensionsTest, DistinctAdds) {
    std::vector<int> list = {1, 2};
    EXPECT_FALSE(CollectionExtensions::AddRangeDistinct(list, std::vector<int>{2, 3}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CollectionExtensions::AddDistinct(list, 4));
    EXPECT_FALSE(CollectionExtensions::AddDistinct(list, 4));

    std::vector<std::string> names = {"Main"};
    const auto sameLetter = [](const std::string& a, const std::string& b) { return a[0] == b[0]; };
    EXPECT_FALSE(CollectionExtensions::AddDistinct(names, std::string("Mega"), sameLetter));
    EXPECT_TRUE(CollectionExtensions::ContainsValue(names, std::string("Moon"), sameLetter));
    EXPECT_FALSE(CollectionExtensions::ContainsValue(names, std::string("Moon")));
}

TEST_F(CollectionExtensionsTest, IndexHelpers) {
    const std::vector<int> three = {4, 5, 6};
    const std::vector<int> empty;
    struct Case {
        const std::vector<int>* list;
        int index;
        int clamped;
        bool valid;
    };
    const Case cases[] = {
        {&three, 5, 2, false},  {&three, -1, 0, false}, {&three, 1, 1, true},
        {&empty, 0, -1, false}, {&empty, -3, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollectionExtensions::ClampIndex(*c.list, c.index), c.clamped) << c.index;
        EXPECT_EQ(CollectionExtensions::ValidIndex(*c.list, c.index), c.valid) << c.index;
    }
    std::forward_list<int> sequence = {1, 2};
    EXPECT_TRUE(CollectionExtensions::ValidIndex(sequence, 1));
    EXPECT_FALSE(CollectionExtensions::ValidIndex(sequence, 2));
    EXPECT_EQ(CollectionExtensions::IndexOf(three, 6), 2);
    EXPECT_EQ(CollectionExtensions::IndexOf(three, 7), -1);
}

struct Prototype {
    int value = 0;
    int clones = 0;
    std::shared_ptr<Prototype> Clone() const { return std::make_shared<Prototype>(Prototype{value, clones + 1}); }
};

TEST_F(CollectionExtensionsTest, CloneUsesTheElementsOwnClone) {
    const std::vector<std::shared_ptr<Prototype>> list = {std::make_shared<Prototype>(Prototype{3, 0})};
    const auto copy = CollectionExtensions::Clone(list);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_NE(copy[0], list[0]);
    EXPECT_EQ(copy[0]->value, 3);
    EXPECT_EQ(copy[0]->clones, 1);
}

TEST_F(CollectionExtensionsTest, CombineTryFirstAndRemoveAll) {
    std::vector<int> a = {1, 2};
    std::vector<int> b;
    std::vector<int> c = {3};
    std::vector<int> combined;
    for (const int v : CollectionExtensions::Combine(a, b, c)) {
        combined.push_back(v);
    }
    EXPECT_EQ(combined, (std::vector<int>{1, 2, 3}));

    int found = 0;
    EXPECT_TRUE(CollectionExtensions::TryFirst(
        combined, [](int v) { return v > 1; }, found));
    EXPECT_EQ(found, 2);
    EXPECT_FALSE(CollectionExtensions::TryFirst(
        combined, [](int v) { return v > 5; }, found));
    EXPECT_EQ(found, 0);

    std::vector<int> list = {1, 2, 1, 3};
    EXPECT_EQ(CollectionExtensions::RemoveAll(list, std::vector<int>{1, 4, 3}), 2);
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
}

TEST_F(CollectionExtensionsTest, MapHelpers) {
    using Map = std::map<std::string, int>;
    const std::vector<std::pair<std::string, int>> pairs = {{"a", 1}, {"b", 2}};
    const auto map = CollectionExtensions::ToDictionary<Map>(pairs);
    EXPECT_EQ(map, (Map{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(CollectionExtensions::ToKeyValueList(map), pairs);
    try {
        CollectionExtensions::ToDictionary<Map>(std::vector<std::pair<std::string, int>>{{"a", 1}, {"a", 2}});
        FAIL();
    } catch (const Engine::ArgumentError& error) {
        EXPECT_EQ(error.message(), "An item with the same key has already been added. Key: a");
    }

    std::map<int, std::vector<int>> groups;
    CollectionExtensions::GetOrCreate(groups, 3).push_back(7);
    CollectionExtensions::GetOrCreate(groups, 3).push_back(8);
    EXPECT_EQ(groups[3], (std::vector<int>{7, 8}));

    int value = 0;
    std::map<int, const int*> pointers = {{1, nullptr}, {2, &value}};
    const int* out = nullptr;
    EXPECT_FALSE(CollectionExtensions::TryGetValueNotNull(pointers, 1, out));
    EXPECT_TRUE(CollectionExtensions::TryGetValueNotNull(pointers, 2, out));
    EXPECT_FALSE(CollectionExtensions::TryGetValueNotNull(pointers, 3, out));

    std::map<int, std::string> texts = {{1, ""}, {2, "x"}};
    std::string text;
    EXPECT_FALSE(CollectionExtensions::TryGetValueNotNullOrEmpty(texts, 1, text));
    EXPECT_TRUE(CollectionExtensions::TryGetValueNotNullOrEmpty(texts, 2, text));
    EXPECT_EQ(text, "x");

    std::map<int, int> numbers = {{1, 10}, {2, 20}, {3, 30}};
    CollectionExtensions::RemoveWhere(numbers, [](const auto& entry) { return entry.second >= 20; });
    EXPECT_EQ(numbers, (std::map<int, int>{{1, 10}}));
}

TEST_F(CollectionExtensionsTest, ReadableStrings) {
    EXPECT_EQ(CollectionExtensions::ToReadableString(std::vector<std::string>{"a", "b", "c"}), "(3: {a, b, c})");
    EXPECT_EQ(CollectionExtensions::ToReadableString(std::vector<int>{}), "(0: {})");
    EXPECT_EQ(CollectionExtensions::ToReadableString(std::forward_list<int>{}), "({})");
    EXPECT_EQ(CollectionExtensions::ToReadableString(std::forward_list<char>{'a', 'b'}), "({a, b})");
    EXPECT_EQ(CollectionExtensions::ToReadableString(std::map<std::string, float>{{"x", 1.5f}}), "(1: {[x, 1.5]})");
}

TEST(ListExtensionsTest, PermutationsStopAtTheLastOne) {
    struct Case {
        std::vector<int> start;
        std::vector<std::vector<int>> steps;
    };
    const Case cases[] = {
        {{1, 2, 3}, {{1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}},
        {{1, 1, 2}, {{1, 2, 1}, {2, 1, 1}}},
        {{}, {}},
        {{4}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> list = c.start;
        for (const auto& expected : c.steps) {
            ASSERT_TRUE(ListExtensions::NextPermutation(list));
            EXPECT_EQ(list, expected);
        }
        const std::vector<int> last = list;
        EXPECT_FALSE(ListExtensions::NextPermutation(list));
        EXPECT_EQ(list, last);
    }

    std::vector<int> list = {3, 1, 2};
    ListExtensions::FirstPermutation(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    ListExtensions::FirstPermutation(list, std::greater<>());
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(ListExtensions::NextPermutation(list, std::greater<>()));
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}

TEST(ExtraEnumerableExtensionsTest, SkipFirstMatching) {
    const std::vector<int> source = {1, 2, 3, 2};
    int calls = 0;
    const auto view = ExtraEnumerableExtensions::SkipFirstMatching(source, [&calls](int v) {
        ++calls;
        return v == 2;
    });
    for (int pass = 0; pass < 2; ++pass) {
        calls = 0;
        std::vector<int> out;
        for (const int v : view) {
            out.push_back(v);
        }
        EXPECT_EQ(out, (std::vector<int>{1, 3, 2}));
        EXPECT_EQ(calls, 2); // not asked again after the match
    }
    std::vector<int> none;
    for (const int v : ExtraEnumerableExtensions::SkipFirstMatching(none, [](int) { return true; })) {
        ADD_FAILURE() << v;
    }
}

} // namespace
