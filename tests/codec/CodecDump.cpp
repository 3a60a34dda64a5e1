// SPDX-License-Identifier: MIT
// Prints what the XML reader makes of every file under the given folders,
// sorted by path, and of inputs made from each: read with tight limits, cut
// at each of its first 48 bytes and just after every '>' (and a byte later),
// followed by a comment of every length up to 32, and with one byte changed
// here and there. Each gives the whole tree or the error message, so that two
// builds of the codec can be compared byte for byte:
//   codec_dump FOLDER...
// The first line says which scans the codec was built with and differs
// between such builds; everything after it must not.
#include "ScanPath.h"
#include "codec/XmlReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readAll(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Printable ASCII as it is, anything else as \xHH; quotes and backslashes
// escaped, so that every dump line is one line.
void putEscaped(std::string& out, std::string_view bytes)
{
    static constexpr char hex[] = "0123456789abcdef";
    for (char c : bytes) {
        auto const b = static_cast<unsigned char>(c);
        if (b == '\\' || b == '"') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0xF];
        }
    }
}

void putTree(std::string& out, xml::Element const& e, std::size_t depth)
{
    out.append(2 * depth + 2, ' ');
    out += '<';
    putEscaped(out, e.name);
    out += '>';
    if (!e.text.empty()) {
        out += " \"";
        putEscaped(out, e.text);
        out += '"';
    }
    out += '\n';
    for (xml::Element const& child : e.children)
        putTree(out, child, depth + 1);
}

// Reads `bytes` from a buffer of exactly their size, so that the sanitizers
// see any read past the end, which a std::string's terminator would hide.
void putParse(std::string& out, std::string_view label, std::string_view bytes, xml::Limits limits = {})
{
    auto const buffer = std::make_unique<char[]>(std::max<std::size_t>(bytes.size(), 1));
    std::copy(bytes.begin(), bytes.end(), buffer.get());
    xml::ParseResult const result = xml::parse(std::string_view(buffer.get(), bytes.size()), limits);
    out += label;
    if (!result) {
        out += ": error \"";
        putEscaped(out, result.error);
        out += "\"\n";
        return;
    }
    out += ": ok\n";
    putTree(out, *result.root, 0);
}

// The lengths to cut a file at: every length up to 48 bytes, and just after
// every '>' and one byte later, where the content's end moves to. At most
// `most` of the latter, evenly spread.
std::vector<std::size_t> cutLengths(std::string_view bytes)
{
    constexpr std::size_t most = 4000;
    std::vector<std::size_t> after;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '>') {
            after.push_back(i + 1);
            after.push_back(i + 2);
        }
    }
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 48 && n < bytes.size(); ++n)
        lengths.push_back(n);
    std::size_t const step = after.size() > most ? (after.size() + most - 1) / most : 1;
    for (std::size_t i = 0; i < after.size(); i += step)
        lengths.push_back(after[i]);
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    std::erase_if(lengths, [&](std::size_t n) { return n >= bytes.size(); });
    return lengths;
}

// Bytes that start, end or break something somewhere in a book file.
constexpr unsigned char changedBytes[] = { '<', '>', '/', '&', ';', '#', '=', '"', '!', '?', '[', ']', '-', '_', ':', '.', ' ',
    '\t', '\r', '\n', 0, 'a', 'Z', '0', 0x7F, 0x80, 0xBF, 0xC3, 0xE2, 0xED, 0xF0, 0xF4, 0xFF };

void dumpFile(std::string& out, std::string const& path, std::string const& bytes)
{
    out += "== " + path + " (" + std::to_string(bytes.size()) + " bytes)\n";
    putParse(out, "whole", bytes);
    putParse(out, "texts of 5 bytes", bytes, xml::Limits { .maxTextBytes = 5 });
    putParse(out, "3 deep", bytes, xml::Limits { .maxDepth = 3 });
    putParse(out, "40 elements", bytes, xml::Limits { .maxElements = 40 });

    for (std::size_t const n : cutLengths(bytes))
        putParse(out, "cut at " + std::to_string(n), std::string_view(bytes).substr(0, n));

    for (std::size_t n = 0; n <= 32; ++n)
        putParse(out, "comment of " + std::to_string(n) + " after", bytes + "<!--" + std::string(n, '-' + 1) + "-->");

    // The same changes on every run: positions from a fixed generator seeded
    // with the file's bytes.
    if (bytes.empty())
        return;
    std::uint64_t state = 1469598103934665603u;
    for (char c : bytes)
        state = (state ^ static_cast<unsigned char>(c)) * 1099511628211u;
    auto next = [&] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::size_t>(state >> 33);
    };
    constexpr int changes = 48;
    for (int i = 0; i < changes; ++i) {
        std::size_t const at = next() % bytes.size();
        unsigned char const b = changedBytes[next() % std::size(changedBytes)];
        std::string changed = bytes;
        changed[at] = static_cast<char>(b);
        putParse(out, "byte " + std::to_string(at) + " as " + std::to_string(b), changed);
    }
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        for (fs::recursive_directory_iterator it(argv[i], error), end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file())
                paths.push_back(it->path().generic_string());
        }
        if (error) {
            std::fprintf(stderr, "%s: %s\n", argv[i], error.message().c_str());
            return 2;
        }
    }
    std::sort(paths.begin(), paths.end());

    std::printf("codec scans: %s\n", xml::reader::scanPath());
    for (std::string const& path : paths) {
        std::string out;
        dumpFile(out, path, readAll(path));
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    std::printf("%zu files\n", paths.size());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
