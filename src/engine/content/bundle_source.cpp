#include "engine/content/bundle_source.hpp"

#include <zip.h>

#include <algorithm>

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
  return std::unique_ptr<BundleSource>(new BundleSource(archive, file));
}

BundleSource::~BundleSource() { zip_discard(Zip(archive_)); }

std::optional<std::string> BundleSource::Read(const std::string& path) const {
  zip_int64_t index = zip_name_locate(Zip(archive_), path.c_str(), 0);
  if (index < 0) return std::nullopt;
  zip_stat_t st;
  if (zip_stat_index(Zip(archive_), static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    return std::nullopt;
  zip_file_t* f = zip_fopen_index(Zip(archive_), static_cast<zip_uint64_t>(index), 0);
  if (!f) return std::nullopt;
  std::string data(static_cast<std::size_t>(st.size), '\0');
  zip_int64_t got = zip_fread(f, data.data(), st.size);
  zip_fclose(f);
  if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) return std::nullopt;  // a damaged member
  return data;
}

bool BundleSource::Exists(const std::string& path) const { return zip_name_locate(Zip(archive_), path.c_str(), 0) >= 0; }

std::vector<std::string> BundleSource::List(const std::string& dir, const std::string& extension) const {
  std::vector<std::string> out;
  std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  zip_int64_t n = zip_get_num_entries(Zip(archive_), 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(Zip(archive_), static_cast<zip_uint64_t>(i), 0);
    if (!name) continue;
    std::string s = name;
    if (s.rfind(prefix, 0) != 0 || s.back() == '/') continue;
    if (s.size() >= extension.size() && s.compare(s.size() - extension.size(), extension.size(), extension) == 0)
      out.push_back(s);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
