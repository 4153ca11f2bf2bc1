#include "platform/shell/shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/screen/terminal.h"

extern char** environ;

namespace hal::shell {
namespace {

namespace fs = std::filesystem;

const char* const kSystemShell = "/bin/sh";

// Shells that read the file named by $ENV when they start interactive.
const char* const kEnvShells[] = {"sh", "dash", "ash", "ksh", "ksh93", "mksh", "lksh", "pdksh",
                                  "oksh", "yash", "posh", "busybox"};

// The start-up code that teaches a shell the DOS word EXIT. It is fixed
// text: the user's own start-up files are reached through variables, never
// pasted into it.
const char* const kBashRc =
    "if [ -f \"$HOME/.bashrc\" ]; then . \"$HOME/.bashrc\"; fi\n"
    "EXIT() { exit \"$@\"; }\n";
const char* const kEnvRc =
    "if [ -n \"${HAL_USER_ENV:-}\" ]; then ENV=$HAL_USER_ENV; unset HAL_USER_ENV;"
    " if [ -f \"$ENV\" ]; then . \"$ENV\"; fi; else unset ENV; fi\n"
    "EXIT() { exit \"$@\"; }\n";
const char* const kZshRc =
    "ZDOTDIR=$HAL_USER_ZDOTDIR; unset HAL_USER_ZDOTDIR\n"
    "if [ -f \"$ZDOTDIR/.zshrc\" ]; then . \"$ZDOTDIR/.zshrc\"; fi\n"
    "EXIT() { exit \"$@\" }\n";
const char* const kFishInit = "function EXIT; exit $argv; end";

// A private directory for the start-up file, removed when the shell ends.
class StartupDir {
 public:
  StartupDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/halshell.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) path_ = name.data();
  }
  ~StartupDir() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  StartupDir(const StartupDir&) = delete;
  StartupDir& operator=(const StartupDir&) = delete;

  // Writes `content` to `name` in the directory; the full path, "" on failure.
  std::string Write(const std::string& name, const char* content) const {
    if (path_.empty()) return "";
    const std::string file = path_ + "/" + name;
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return "";
    const size_t length = std::strlen(content);
    const bool ok = write(fd, content, length) == static_cast<ssize_t>(length);
    close(fd);
    return ok ? file : "";
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct Command {
  std::vector<std::string> argv;
  std::vector<std::string> env;  // NAME=value, the whole environment
  std::string banner;            // one line shown once the terminal is handed over
};

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
  return env;
}

void SetVariable(std::vector<std::string>& env, const std::string& name, const std::string& value) {
  const std::string prefix = name + "=";
  std::erase_if(env, [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
  env.push_back(prefix + value);
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && path[0] == '/' && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

int Status(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return kNotStarted;
}

// Runs the command with the terminal handed over, as system() does: the
// parent ignores the keyboard's interrupt and quit signals meanwhile.
int Run(const Command& command) {
  std::vector<char*> argv, envp;
  for (const std::string& a : command.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : command.env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  terminal::Suspend();
  std::fflush(nullptr);
  if (!command.banner.empty()) {
    const std::string line = command.banner + "\n";
    for (size_t done = 0; done < line.size();) {
      const ssize_t n = write(STDOUT_FILENO, line.data() + done, line.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  }
  struct sigaction ignore {}, oldInt {}, oldQuit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  const pid_t pid = fork();
  if (pid == 0) {
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    // The child gets its standard three descriptors and nothing else of
    // ours: no data file, lock, terminal copy or block.
    close_range(3, ~0U, 0);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = kNotStarted;
  if (pid > 0) {
    int waitStatus = 0;
    pid_t done;
    do {
      done = waitpid(pid, &waitStatus, 0);
    } while (done < 0 && errno == EINTR);
    if (done == pid) status = Status(waitStatus);
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  terminal::Resume();
  return status;
}

bool IsEnvShell(const std::string& name) {
  for (const char* s : kEnvShells) {
    if (name == s) return true;
  }
  return false;
}

}  // namespace

int RunInteractiveShell(const std::string& banner) {
  std::string shellPath = Variable("SHELL");
  if (!IsExecutableFile(shellPath)) shellPath = kSystemShell;
  std::string name = fs::path(shellPath).filename().string();
  // A shell that cannot be taught EXIT would not keep the promise of the
  // help text: such shells give way to the system shell.
  if (name != "bash" && name != "zsh" && name != "fish" && !IsEnvShell(name)) {
    shellPath = kSystemShell;
    name = "sh";
  }

  StartupDir dir;
  Command command{{shellPath}, CurrentEnvironment(), banner};
  if (name == "bash") {
    const std::string rc = dir.Write("bashrc", kBashRc);
    if (!rc.empty()) command.argv.insert(command.argv.end(), {"--rcfile", rc});
    command.argv.push_back("-i");
  } else if (name == "zsh") {
    if (!dir.Write(".zshrc", kZshRc).empty()) {
      const std::string userDir = Variable("ZDOTDIR");
      SetVariable(command.env, "HAL_USER_ZDOTDIR", userDir.empty() ? Variable("HOME") : userDir);
      SetVariable(command.env, "ZDOTDIR", dir.path());
    }
    command.argv.push_back("-i");
  } else if (name == "fish") {
    command.argv.insert(command.argv.end(), {"-i", "-C", kFishInit});
  } else {
    const std::string rc = dir.Write("shrc", kEnvRc);
    if (!rc.empty()) {
      SetVariable(command.env, "HAL_USER_ENV", Variable("ENV"));
      SetVariable(command.env, "ENV", rc);
    }
    command.argv.push_back("-i");
  }
  return Run(command);
}

int RunBatchFile(const std::string& fileName) {
  if (fileName.empty()) return kNotStarted;
  // A name that starts with "-" must not be taken for an option.
  const std::string path = fileName.find('/') == std::string::npos ? "./" + fileName : fileName;
  return Run(Command{{kSystemShell, path}, CurrentEnvironment(), ""});
}

}  // namespace hal::shell
