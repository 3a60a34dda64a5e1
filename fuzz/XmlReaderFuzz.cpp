// SPDX-License-Identifier: MIT
// Feeds the book reader bytes from anywhere. It must never crash, must
// refuse any file with a NUL byte, and must explain every refusal. Whatever
// it accepts must write out and read back as the same tree, and writing that
// tree again must give the same text. No kept text is longer than the limit.
#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void failure(char const* what, std::string_view detail = {})
{
    std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    // Smaller than a book's limits, so that a run spends its time on variety
    // rather than on a few huge trees, and cuts texts often.
    xml::Limits const limits { .maxBytes = 1u << 20, .maxDepth = 64, .maxElements = 20000, .maxTextBytes = 100 };
    auto const first = xml::parse(bytes, limits);
    if (!first) {
        if (first.error.empty())
            failure("refused without a reason");
        return 0;
    }
    if (size > 0 && std::memchr(data, 0, size))
        failure("accepted a NUL byte");
    std::vector<xml::Element const*> todo { &*first.root };
    while (!todo.empty()) {
        xml::Element const* e = todo.back();
        todo.pop_back();
        if (e->text.size() > limits.maxTextBytes)
            failure("kept a text past the limit", e->text);
        for (auto const& c : e->children)
            todo.push_back(&c);
    }

    std::string const text = xml::write(*first.root);
    // Indentation can make the written file larger than the one read.
    auto const second = xml::parse(text, { .maxBytes = 64u << 20, .maxDepth = 64, .maxElements = 20000, .maxTextBytes = 100 });
    if (!second)
        failure("refused what it wrote", second.error);
    if (!(*second.root == *first.root))
        failure("read back a different tree", text);
    if (xml::write(*second.root) != text)
        failure("wrote the tree read back differently", text);
    return 0;
}
