// A full disk for the process itself: a size limit on every file it writes
// (RLIMIT_FSIZE). A write past the limit fails with EFBIG, "File too large",
// through the very calls a save makes, instead of raising SIGXFSZ (ignored
// meanwhile). The limit and the signal's disposition come back when the
// object goes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kavro::prueba {

class LimiteFichero {
 public:
  explicit LimiteFichero(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes_;
    limite.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  LimiteFichero(const LimiteFichero&) = delete;
  LimiteFichero& operator=(const LimiteFichero&) = delete;
  ~LimiteFichero() {
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
  }

 private:
  rlimit antes_{};
  void (*senal_)(int) = SIG_DFL;
};

}  // namespace kavro::prueba
