// SPDX-License-Identifier: MIT
// Runs a fuzz target without libFuzzer, for the tests: every seed file it
// is given, then a fixed number of inputs made from them by the kinds of
// change a fuzzer makes (bytes flipped, put in, taken out or repeated, two
// seeds spliced, markup dropped in), the same ones on every run.
//   TARGET [--runs N] FILE_OR_FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

constexpr std::size_t MaxInput = 128u << 10;

std::string readAll(std::filesystem::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void run(std::string const& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<std::uint8_t const*>(input.data()), input.size());
}

std::string mutated(std::vector<std::string> const& seeds, std::mt19937& random)
{
    constexpr std::string_view tokens[] = { "<", ">", "</", "/>", "&amp;", "&#xFEFF;", "&#13;", "<Text>", "</Text>", "<DogIcon>",
        "</DogIcon>", "<pages>", "</pages>", "<1>", "</1>", "<x>", "</x>", "<scaleX>", "</scaleX>", "<text>", "</text>", "\xEF\xBB\xBF",
        "<![CDATA[", "]]>", "<!--", "-->", "1e-300", "-0", "nan", "0.1", "3.1", "180", "\r\n", "\xFF", "blue", "rainbow" };
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    std::string s = seeds[pick(seeds.size())];
    for (int changes = 1 + static_cast<int>(pick(4)); changes > 0; --changes) {
        std::size_t const at = pick(s.size() + 1);
        switch (pick(6)) {
        case 0:
            if (!s.empty())
                s[std::min(at, s.size() - 1)] ^= static_cast<char>(1u << pick(8));
            break;
        case 1:
            s.insert(at, 1, static_cast<char>(pick(256)));
            break;
        case 2:
            s.erase(at, pick(16));
            break;
        case 3: {
            std::string const piece = s.substr(at, pick(64));
            s.insert(at, piece);
            break;
        }
        case 4: {
            std::string const& other = seeds[pick(seeds.size())];
            s = s.substr(0, at) + other.substr(pick(other.size() + 1));
            break;
        }
        default:
            s.insert(at, tokens[pick(std::size(tokens))]);
            break;
        }
    }
    // As large as fuzz/run.sh lets inputs grow: past every limit of a book.
    if (s.size() > MaxInput)
        s.resize(MaxInput);
    return s;
}

}

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    long runs = 1000;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atol(argv[++i]);
            continue;
        }
        std::filesystem::path const path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> files;
            for (auto const& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (auto const& f : files)
                seeds.push_back(readAll(f));
        } else {
            seeds.push_back(readAll(path));
        }
    }
    if (seeds.empty())
        seeds.emplace_back();
    for (auto const& seed : seeds)
        run(seed);
    std::mt19937 random(20261225);
    for (long i = 0; i < runs; ++i)
        run(mutated(seeds, random));
    std::printf("%zu seeds and %ld changed inputs ran clean\n", seeds.size(), runs);
    return 0;
}
