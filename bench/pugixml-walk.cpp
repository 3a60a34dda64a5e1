// SPDX-License-Identifier: MIT
// The anchor of InfoBench: a book file parsed with pugixml and every element
// visited, its text read, as a whole process.
#include <pugixml.hpp>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pugixml-walk FILE\n");
        return 2;
    }
    pugi::xml_document doc;
    if (!doc.load_file(argv[1])) {
        std::fprintf(stderr, "not a document\n");
        return 2;
    }
    std::size_t elements = 0, textBytes = 0;
    std::vector<pugi::xml_node> todo { doc.document_element() };
    while (!todo.empty()) {
        auto node = todo.back();
        todo.pop_back();
        ++elements;
        for (char const* t = node.child_value(); *t; ++t)
            ++textBytes;
        for (auto child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                todo.push_back(child);
    }
    std::printf("{\"elements\": %zu, \"textBytes\": %zu}\n", elements, textBytes);
    return 0;
}
