// SPDX-License-Identifier: MIT
#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

std::string book(int pages)
{
    std::string s = "<book><title>T</title><pages>";
    for (int n = 1; n <= pages; ++n) {
        std::string const k = std::to_string(n);
        s.append("<").append(k).append("><DogIcon><x>").append(k).append("</x><y>2</y></DogIcon><Text><text>page ").append(k);
        s.append(" of a story long enough for the heap</text></Text></").append(k).append(">");
    }
    return s + "</pages></book>";
}

}

// The children a parse makes outlive it, however the tree is then taken
// apart, copied, grown or freed, and on whichever thread.
TEST(ParsedChildren, OutliveTheirTreeAndTheParse)
{
    std::string const text = book(3000);
    std::string const whole = xml::write(*xml::parse(text).root);

    // Parts moved out of a tree that is then freed keep what they hold.
    std::vector<xml::Element> kept;
    {
        auto tree = xml::parse(text);
        ASSERT_TRUE(tree);
        auto& pages = tree.root->children[1].children;
        for (std::size_t i = 0; i < pages.size(); i += 7)
            kept.push_back(std::move(pages[i]));
        // Grown after the parse, and a copy made of it.
        pages.emplace_back(xml::Element { "9999", {}, { { "SunIcon", {}, {} } } });
        xml::Element const copy = *tree.root;
        EXPECT_EQ(copy, *tree.root);
    }
    for (std::size_t k = 0; k < kept.size(); ++k) {
        std::string const n = std::to_string(k * 7 + 1);
        ASSERT_EQ(kept[k].name, n);
        ASSERT_EQ(kept[k].children.size(), 2u);
        EXPECT_EQ(kept[k].children[0].children[0].text, n);
        EXPECT_EQ(kept[k].children[1].children[0].text, "page " + n + " of a story long enough for the heap");
    }

    // Trees parsed on one thread and freed on another, many at once.
    std::vector<xml::ParseResult> trees;
    for (int i = 0; i < 8; ++i)
        trees.push_back(xml::parse(text));
    std::vector<std::thread> threads;
    for (auto& tree : trees)
        threads.emplace_back([t = std::move(tree), &text]() mutable {
            auto again = xml::parse(text);
            t = {};
            EXPECT_TRUE(again);
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(xml::write(*xml::parse(text).root), whole);
}
