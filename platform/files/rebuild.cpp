#include "platform/files/rebuild.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <set>
#include <sstream>

#include "platform/core/dos_error.h"
#include "platform/files/changing_calls.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_errors.h"
#include "platform/files/record_file.h"
#include "platform/files/share_locks.h"
#include "platform/runtime/string_functions.h"

namespace hal::files {
namespace {

void (*g_stepHook)(const char*) = nullptr;

void Step(const char* name) {
  if (g_stepHook) g_stepHook(name);
}

const char kJournalHeader[] = "HALDOREN PENDING RENAMES";

std::string JournalPathOf(const std::string& hostPath) {
  auto slash = hostPath.rfind('/');
  auto dot = hostPath.find('.', slash == std::string::npos ? 0 : slash + 1);
  return (dot == std::string::npos ? hostPath : hostPath.substr(0, dot)) + ".JNL";
}

std::string DirectoryOf(const std::string& hostPath) {
  auto slash = hostPath.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : hostPath.substr(0, slash));
}

bool Exists(const std::string& hostPath) {
  struct stat st {};
  return lstat(hostPath.c_str(), &st) == 0;
}

// A journal names its set by base names: NAME.NEW over NAME.RND (or a
// member to remove) and the first member's journal, all in the journal's
// own directory. Decoded, the names become paths in that directory.
struct JournalEntry {
  bool remove = false;
  std::string newPath;
  std::string targetPath;
};

struct Journal {
  std::string primary;
  std::vector<JournalEntry> entries;
};

std::string BaseNameOf(const std::string& hostPath) {
  auto slash = hostPath.rfind('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

std::string StemOf(const std::string& baseName) {
  return runtime::UCase(std::string_view(baseName).substr(0, baseName.find('.')));
}

std::string ExtensionOf(const std::string& baseName) {
  auto dot = baseName.find('.');
  return dot == std::string::npos ? "" : runtime::UCase(std::string_view(baseName).substr(dot + 1));
}

std::string Encode(const Journal& j) {
  std::string out = std::string(kJournalHeader) + "\nPRIMARY\t" + BaseNameOf(j.primary) + "\n";
  for (const JournalEntry& e : j.entries)
    out += e.remove ? "REMOVE\t" + BaseNameOf(e.targetPath) + "\n"
                    : "REPLACE\t" + BaseNameOf(e.newPath) + "\t" + BaseNameOf(e.targetPath) + "\n";
  return out + "END\n";
}

bool Decode(const std::string& text, Journal& j) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kJournalHeader) return false;
  bool ended = false;
  while (std::getline(in, line)) {
    if (line == "END") {
      ended = true;
      break;
    }
    auto tab = line.find('\t');
    if (tab == std::string::npos) return false;
    std::string kind = line.substr(0, tab);
    std::string rest = line.substr(tab + 1);
    if (kind == "PRIMARY") {
      j.primary = rest;
    } else if (kind == "REMOVE") {
      j.entries.push_back({true, "", rest});
    } else if (kind == "REPLACE") {
      auto t2 = rest.find('\t');
      if (t2 == std::string::npos) return false;
      j.entries.push_back({false, rest.substr(0, t2), rest.substr(t2 + 1)});
    } else {
      return false;
    }
  }
  return ended && !j.primary.empty() && !j.entries.empty();
}

// `name` as a path in `directory`: a plain base name, or (as journals of
// earlier builds stored them) a path whose directory is `directory` itself.
// Empty when it names anything else.
std::string InDirectory(const std::string& name, const std::string& directory) {
  std::string base = name;
  if (auto slash = name.rfind('/'); slash != std::string::npos) {
    if (name.substr(0, slash) != directory) return "";
    base = name.substr(slash + 1);
  }
  if (base.empty() || base == "." || base == ".." || base.find('\0') != std::string::npos) return "";
  return directory + "/" + base;
}

// Resolves the names of journal `j`, read from `journalPath`, to paths
// beside it. False unless it names only its own set there: each replaced
// member's new file is its NAME.NEW, no member is a set's own working file,
// no member comes twice, the primary journal is the first member's, and the
// journal read is the journal of one of its members.
bool ResolveOwnSet(Journal& j, const std::string& journalPath) {
  const std::string dir = DirectoryOf(journalPath);
  std::set<std::string> stems;
  for (JournalEntry& e : j.entries) {
    e.targetPath = InDirectory(e.targetPath, dir);
    if (e.targetPath.empty()) return false;
    const std::string target = BaseNameOf(e.targetPath);
    const std::string ext = ExtensionOf(target);
    if (ext == "NEW" || ext == "JNL" || ext == "JTM") return false;
    if (!stems.insert(StemOf(target)).second) return false;
    if (!e.remove) {
      e.newPath = InDirectory(e.newPath, dir);
      if (e.newPath.empty()) return false;
      const std::string fresh = BaseNameOf(e.newPath);
      if (StemOf(fresh) != StemOf(target) || ExtensionOf(fresh) != "NEW" ||
          fresh.find('.') != fresh.rfind('.'))
        return false;
    }
  }
  j.primary = InDirectory(j.primary, dir);
  if (j.primary.empty() || j.primary != JournalPathOf(j.entries[0].targetPath)) return false;
  const std::string read = StemOf(BaseNameOf(journalPath));
  return stems.count(read) == 1 && ExtensionOf(BaseNameOf(journalPath)) == "JNL";
}

bool ReadJournal(const std::string& path, Journal& j) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    RefuseIfNotARegularFile(path);
    return false;
  }
  RequireRegularFile(fd, path);
  std::string text;
  char chunk[4096];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  if (!Decode(text, j)) return false;
  if (!ResolveOwnSet(j, path))
    throw DosError(err::kUnusableFile, "rebuild journal names files outside its own set: " + path);
  return true;
}

void WriteFileDurably(const std::string& path, const std::string& text) {
  std::string temporary = path.substr(0, path.size() - 4) + ".JTM";
  int fd = OpenNoFollow(temporary, O_WRONLY | O_TRUNC, /*create=*/true);
  if (fd < 0) ThrowHostError(errno, Action::kWrite, temporary);
  size_t put = 0;
  while (put < text.size()) {
    ssize_t n = sys::Write(fd, text.data() + put, text.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int e = n < 0 ? errno : ENOSPC;
      close(fd);
      ThrowHostError(e, Action::kWrite, temporary);
    }
    put += static_cast<size_t>(n);
  }
  if (sys::FSync(fd) != 0) {
    int e = errno;
    close(fd);
    ThrowHostError(e, Action::kWrite, temporary);
  }
  close(fd);
  if (sys::Rename(temporary.c_str(), path.c_str()) != 0) ThrowHostError(errno, Action::kRename, path);
}

void CheckStorable(const std::string& path) {
  if (path.find_first_of("\t\n") != std::string::npos)
    throw DosError(err::kBadFileName, "unusable path for a rebuild: " + path);
}

// Descriptors holding files exclusively for the time of a recovery.
struct Held {
  std::vector<int> fds;
  ~Held() {
    for (int fd : fds) {
      ReleaseExclusive(IdOf(fd));
      close(fd);
    }
  }
  void Take(const std::string& path) {
    int fd = OpenExclusive(path, /*create=*/false);
    if (fd >= 0) {
      fds.push_back(fd);
    } else if (errno != ENOENT) {
      ThrowHostError(errno, Action::kOpen, path);
    }
  }
};

void SyncDirectories(const std::vector<std::string>& paths) {
  std::set<std::string> dirs;
  for (const std::string& p : paths) dirs.insert(DirectoryOf(p));
  for (const std::string& d : dirs) SyncDirectoryOf(d + "/.");
}

}  // namespace

struct Rebuild::Member {
  std::string dosName;
  std::string targetPath;
  std::string newPath;
  bool remove = false;
  int targetFd = -1;
  int newFd = -1;
  FileId targetId{};
};

void SetRebuildStepHook(void (*hook)(const char* step)) { g_stepHook = hook; }

Rebuild::Rebuild(const std::string& dosName) : Rebuild(std::vector<RebuildTarget>{{dosName, false}}) {}

Rebuild::Rebuild(const std::vector<RebuildTarget>& targets) {
  if (targets.empty()) throw DosError(err::kIllegalFunctionCall, "rebuild of no file");
  try {
    for (const RebuildTarget& t : targets) {
      Member m;
      m.dosName = t.dosName;
      m.remove = t.remove;
      m.targetPath = HostPath(t.dosName);
      m.newPath = HostPath(WithExtension(t.dosName, "NEW"));
      CheckStorable(m.targetPath);
      CheckStorable(m.newPath);
      members_.push_back(m);
    }
    // A set's journal names its members beside it.
    for (const Member& m : members_)
      if (DirectoryOf(m.targetPath) != DirectoryOf(members_[0].targetPath) ||
          DirectoryOf(m.newPath) != DirectoryOf(m.targetPath))
        throw DosError(err::kBadFileName, "rebuild set across directories: " + m.targetPath);
    for (Member& m : members_) FinishPendingRenames(m.targetPath);
    for (Member& m : members_) {
      // A target that does not exist yet is created empty, so that nobody
      // else can create and fill it while the new one is built.
      m.targetFd = OpenExclusive(m.targetPath, /*create=*/!m.remove);
      if (m.targetFd < 0 && !(m.remove && errno == ENOENT))
        ThrowHostError(errno, Action::kOpen, m.targetPath);
      if (m.targetFd >= 0) m.targetId = IdOf(m.targetFd);
      if (!m.remove) {
        m.newFd = OpenExclusive(m.newPath, /*create=*/true);
        if (m.newFd < 0) ThrowHostError(errno, Action::kOpen, m.newPath);
        if (sys::FTruncate(m.newFd, 0) != 0) ThrowHostError(errno, Action::kWrite, m.newPath);
      }
    }
  } catch (...) {
    Release();
    throw;
  }
}

Rebuild::~Rebuild() { Release(); }

std::string Rebuild::NewDosName(size_t index) const {
  return WithExtension(members_.at(index).dosName, "NEW");
}

void Rebuild::Release() {
  for (Member& m : members_) {
    if (m.targetFd >= 0) {
      ReleaseExclusive(m.targetId);
      close(m.targetFd);
      m.targetFd = -1;
    }
    if (m.newFd >= 0) {
      ReleaseExclusive(IdOf(m.newFd));
      close(m.newFd);
      m.newFd = -1;
    }
  }
  done_ = true;
}

void Rebuild::Commit() {
  if (done_) throw DosError(err::kIllegalFunctionCall, "rebuild already finished");
  for (Member& m : members_)
    if (m.newFd >= 0 && sys::FSync(m.newFd) != 0) ThrowHostError(errno, Action::kWrite, m.newPath);
  Step("synced");

  std::vector<std::string> allPaths;
  for (const Member& m : members_) allPaths.push_back(m.targetPath);
  const bool recorded = members_.size() > 1;
  std::vector<std::string> journals;
  if (recorded) {
    Journal j;
    j.primary = JournalPathOf(members_[0].targetPath);
    for (const Member& m : members_) {
      j.entries.push_back({m.remove, m.newPath, m.targetPath});
      journals.push_back(JournalPathOf(m.targetPath));
    }
    std::string text = Encode(j);
    // The partners' records first; the first member's record is the point
    // from which the set counts as committed.
    for (size_t i = 1; i < journals.size(); ++i) WriteFileDurably(journals[i], text);
    SyncDirectories(allPaths);
    WriteFileDurably(journals[0], text);
    SyncDirectories(allPaths);
    Step("recorded");
  }

  for (Member& m : members_) {
    if (m.remove) {
      if (sys::Unlink(m.targetPath.c_str()) != 0 && errno != ENOENT)
        ThrowHostError(errno, Action::kDelete, m.targetPath);
    } else if (sys::Rename(m.newPath.c_str(), m.targetPath.c_str()) != 0) {
      ThrowHostError(errno, Action::kRename, m.targetPath);
    }
    Step("renamed");
  }
  SyncDirectories(allPaths);

  if (recorded) {
    for (size_t i = journals.size(); i-- > 0;) sys::Unlink(journals[i].c_str());
    SyncDirectories(allPaths);
  }
  Step("finished");

  // This process's open record files of the targets follow their names,
  // every one of them even when one fails; the first failure is reported
  // once the targets are released.
  std::exception_ptr failure;
  for (const Member& m : members_) {
    if (m.targetFd < 0) continue;
    ForEachOpenRecordFile([&](RecordFile& f) {
      if (!(f.Id() == m.targetId)) return;
      try {
        if (m.remove)
          f.Detach();
        else
          f.ReopenReplaced();
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    });
  }
  Release();
  if (failure) std::rethrow_exception(failure);
}

void FinishPendingRenames(const std::string& hostPath) {
  std::string journalPath = JournalPathOf(hostPath);
  if (!Exists(journalPath)) return;
  Journal j;
  if (!ReadJournal(journalPath, j)) {
    // Not a complete record of ours: nothing is promoted on a guess.
    if (Exists(journalPath)) sys::Unlink(journalPath.c_str());
    return;
  }
  Held held;
  for (const JournalEntry& e : j.entries) {
    held.Take(e.targetPath);
    if (e.remove) continue;
    held.Take(e.newPath);
    // A new file is made by its rebuild under that name alone; one that is
    // also linked elsewhere would bring that other file into the set.
    struct stat st {};
    if (lstat(e.newPath.c_str(), &st) == 0 && st.st_nlink > 1)
      throw DosError(err::kUnusableFile, "rebuild's new file is linked elsewhere: " + e.newPath);
  }
  // Another process may have finished the set while we waited for it.
  if (!Exists(j.primary)) {
    // The set was never committed (or is finished): forget the partner's record.
    if (journalPath != j.primary) sys::Unlink(journalPath.c_str());
    return;
  }
  std::vector<std::string> allPaths;
  for (const JournalEntry& e : j.entries) {
    allPaths.push_back(e.targetPath);
    if (e.remove) {
      if (sys::Unlink(e.targetPath.c_str()) != 0 && errno != ENOENT)
        ThrowHostError(errno, Action::kDelete, e.targetPath);
    } else if (Exists(e.newPath) && sys::Rename(e.newPath.c_str(), e.targetPath.c_str()) != 0) {
      ThrowHostError(errno, Action::kRename, e.targetPath);
    }
  }
  SyncDirectories(allPaths);
  for (size_t i = j.entries.size(); i-- > 0;) {
    std::string jp = JournalPathOf(j.entries[i].targetPath);
    if (jp != j.primary) sys::Unlink(jp.c_str());
  }
  sys::Unlink(j.primary.c_str());
  SyncDirectories(allPaths);
}

}  // namespace hal::files
