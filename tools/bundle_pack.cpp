// Packs files of a content folder into an asset bundle (a zip archive named <name>.unity3d), keeping
// their paths relative to the folder, so a bundle is read by the same loaders as the folder.
//   bundle_pack OUT.unity3d ROOT PATH...   (each PATH a file or a folder below ROOT)
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bundle_pack OUT.unity3d ROOT PATH...\n");
    return 2;
  }
  fs::path out = argv[1], root = argv[2];
  std::vector<std::string> files;
  for (int i = 3; i < argc; ++i) {
    fs::path p = root / argv[i];
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      for (auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).generic_string());
    } else if (fs::is_regular_file(p, ec)) {
      files.push_back(fs::path(argv[i]).generic_string());
    } else {
      std::fprintf(stderr, "bundle_pack: no file or folder %s\n", p.c_str());
      return 1;
    }
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "bundle_pack: nothing to pack\n");
    return 1;
  }
  fs::create_directories(out.parent_path());
  fs::path temp = out;
  temp += ".part";
  int code = 0;
  zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    std::fprintf(stderr, "bundle_pack: cannot write %s (libzip error %d)\n", temp.c_str(), code);
    return 1;
  }
  for (const std::string& f : files) {
    zip_source_t* src = zip_source_file(archive, (root / f).c_str(), 0, -1);
    if (!src || zip_file_add(archive, f.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      std::fprintf(stderr, "bundle_pack: cannot add %s: %s\n", f.c_str(), zip_strerror(archive));
      if (src) zip_source_free(src);
      zip_discard(archive);
      return 1;
    }
  }
  if (zip_close(archive) != 0) {
    std::fprintf(stderr, "bundle_pack: cannot write %s: %s\n", temp.c_str(), zip_strerror(archive));
    zip_discard(archive);
    return 1;
  }
  fs::rename(temp, out);
  std::printf("bundle_pack: %zu files in %s\n", files.size(), out.c_str());
  return 0;
}
