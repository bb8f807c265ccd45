// Runs a fuzz target's checks once on every file of the corpus folders (or
// files) named on the command line, without libFuzzer: the seed corpus is
// replayed this way on every test run, with any compiler. A broken property
// aborts; an empty corpus fails, so a mistyped folder is not a pass.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

void replay(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A null pointer never reaches the target, as with libFuzzer.
    static const std::uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : reinterpret_cast<const std::uint8_t *>(bytes.data()),
                           bytes.size());
}

} // namespace

int main(int argc, char *argv[])
{
    int count = 0;
    for (int a = 1; a < argc; ++a) {
        const std::filesystem::path root(argv[a]);
        std::error_code error;
        if (std::filesystem::is_regular_file(root, error)) {
            replay(root);
            ++count;
            continue;
        }
        for (const auto &entry : std::filesystem::recursive_directory_iterator(root, error)) {
            if (entry.is_regular_file()) {
                replay(entry.path());
                ++count;
            }
        }
        if (error) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[a], error.message().c_str());
            return 1;
        }
    }
    std::printf("replayed %d inputs\n", count);
    return count > 0 ? 0 : 1;
}
