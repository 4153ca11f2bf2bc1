// For tests: the host's C locale switched to one that writes and reads
// numbers with a decimal comma (as de_DE does), and back again at the end
// of the scope. found() is false when no such locale is installed; the
// project's scripts/deps.sh provides de_DE.UTF-8 when run as root.
#pragma once

#include <clocale>
#include <string>

namespace hal::testing {

class CommaLocale {
 public:
  CommaLocale() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    previous_ = current ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR",
                             "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
        name_ = name;
        return;
      }
    }
    std::setlocale(LC_ALL, previous_.c_str());
  }
  ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool found() const { return !name_.empty(); }
  const std::string& name() const { return name_; }

 private:
  std::string previous_;
  std::string name_;
};

}  // namespace hal::testing
