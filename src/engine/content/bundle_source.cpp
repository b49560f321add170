/*
 * Reads entries from a zip archive that stays open for the life of the source. Read goes through
 * ReadChecked, which finds the entry by name and leaves the unpacking to ReadEntry. ReadEntry
 * tests the claimed sizes against the cap, the archive's size and the possible packing ratio
 * before it reserves memory, then checks the real length. A failure on an existing entry is
 * remembered in damage_, which later successful reads do not clear.
 */
#include "engine/content/bundle_source.hpp"

#include <zip.h>

#include <algorithm>
#include <new>

#include <fmt/format.h>

namespace engine {
namespace {
zip_t* Zip(void* p) { return static_cast<zip_t*>(p); }
}

std::unique_ptr<BundleSource> BundleSource::Open(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no bundle file " + file.string();
    return nullptr;
  }
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    error = file.string() + ": not a bundle (" + zip_error_strerror(&ze) + ")";
    zip_error_fini(&ze);
    return nullptr;
  }
  std::uint64_t bytes = std::filesystem::file_size(file, ec);
  // When the file size cannot be read, 0 is stored, and ReadEntry then refuses every entry whose
  // packed size is above 0.
  return std::unique_ptr<BundleSource>(new BundleSource(archive, file, ec ? 0 : bytes));
}

// Closes the archive without writing anything back to the file.
BundleSource::~BundleSource() { zip_discard(Zip(archive_)); }

std::optional<std::string> BundleSource::Read(const std::string& path) const {
  std::string why;
  return ReadChecked(path, why);
}

std::optional<std::string> BundleSource::ReadChecked(const std::string& path, std::string& why) const {
  zip_int64_t index = zip_name_locate(Zip(archive_), path.c_str(), 0);
  // A missing entry leaves both why and damage_ untouched, which is how callers tell it from a
  // damaged one.
  if (index < 0) return std::nullopt;
  auto data = ReadEntry(index, why);
  if (!data) {
    why = "damaged entry: " + why;
    damage_ = why;
  }
  return data;
}

// The sizes an entry claims are checked before anything is reserved: a few bytes of header can claim
// gigabytes.
std::optional<std::string> BundleSource::ReadEntry(std::int64_t index, std::string& why) const {
  zip_stat_t st;
  zip_stat_init(&st);
  // libzip marks the fields it could fill in st.valid, so both sizes are used only when their
  // flags are set.
  if (zip_stat_index(Zip(archive_), static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      !(st.valid & ZIP_STAT_COMP_SIZE)) {
    why = "no sizes";
    return std::nullopt;
  }
  if (st.size > kMaxEntryBytes) {
    why = fmt::format("claims {} bytes, over the cap of {}", st.size, kMaxEntryBytes);
    return std::nullopt;
  }
  // An entry cannot take more room than its whole archive. This also bounds comp_size before it is
  // multiplied below.
  if (st.comp_size > archiveBytes_) {
    why = fmt::format("claims {} packed bytes in an archive of {}", st.comp_size, archiveBytes_);
    return std::nullopt;
  }
  // Deflate packs at most about 1032 to 1; a stored entry is its own size.
  bool stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
  // 100 packed bytes may claim up to 100 * 1032 + 1024 = 104224 bytes; a stored entry of 100 may
  // claim 100.
  std::uint64_t most = stored ? st.comp_size : st.comp_size * 1032 + 1024;
  if (st.size > most) {
    why = fmt::format("claims {} bytes from {} packed", st.size, st.comp_size);
    return std::nullopt;
  }
  zip_file_t* f = zip_fopen_index(Zip(archive_), static_cast<zip_uint64_t>(index), 0);
  if (!f) {
    why = zip_strerror(Zip(archive_));
    return std::nullopt;
  }
  std::optional<std::string> data;
  // Catching the failed allocation here lets the entry still be closed below and turns it into an
  // ordinary read error.
  try {
    data.emplace();
    data->reserve(static_cast<std::size_t>(st.size));
    char chunk[64 * 1024];
    // One byte past the claim is read, so an entry longer than it says is caught.
    while (data->size() <= st.size) {
      zip_int64_t got = zip_fread(f, chunk, sizeof chunk);
      if (got < 0) {
        why = zip_file_strerror(f);
        data.reset();
        break;
      }
      // An entry that ends early leaves the loop here and fails the length check below.
      if (got == 0) break;
      data->append(chunk, static_cast<std::size_t>(got));
    }
    if (data && data->size() != st.size) {
      why = fmt::format("holds {} bytes where it claims {}", data->size(), st.size);
      data.reset();
    }
  } catch (const std::bad_alloc&) {
    why = fmt::format("out of memory for {} bytes", st.size);
    data.reset();
  }
  zip_fclose(f);
  return data;
}

bool BundleSource::Exists(const std::string& path) const { return zip_name_locate(Zip(archive_), path.c_str(), 0) >= 0; }

// Returns full entry names that Read accepts, from subfolders too: "sounds" with ".wav" matches
// "sounds/a.wav" and "sounds/x/b.wav". An empty dir covers the whole archive. Sorting makes the
// result independent of the order inside the archive.
std::vector<std::string> BundleSource::List(const std::string& dir, const std::string& extension) const {
  std::vector<std::string> out;
  std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  zip_int64_t n = zip_get_num_entries(Zip(archive_), 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(Zip(archive_), static_cast<zip_uint64_t>(i), 0);
    if (!name) continue;
    std::string s = name;
    // An entry may have an empty name in a damaged archive.
    if (s.empty() || s.rfind(prefix, 0) != 0 || s.back() == '/') continue;
    if (s.size() >= extension.size() && s.compare(s.size() - extension.size(), extension.size(), extension) == 0)
      out.push_back(s);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
