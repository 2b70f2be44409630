/*
 * Finds libcurl's functions at run time and hands out one shared table of them. The first load()
 * calls open(), and its result is kept for the rest of the run, even if it is a failure. A library
 * installed in the meantime is therefore noticed only at the next launch.
 */
#include "platform/desktop/services/Libcurl.h"

#include <dlfcn.h>

#include <optional>

namespace platform {
namespace {

// It is never closed: an abandoned name look-up may still be running in it when the program ends.
std::optional<Libcurl> open() {
  void* library = ::dlopen("libcurl.so.4", RTLD_LAZY);
  if (!library) return std::nullopt;
  // The pointer's type is taken from the field, so each function keeps the signature that the curl
  // header declares.
  const auto find = [library]<class Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
  };

  Libcurl curl;
  decltype(&curl_global_init) globalInit = nullptr;
  // All or nothing: a library that lacks even one of these counts as not installed, so no caller
  // has to check a single pointer.
  const bool isWhole = find(globalInit, "curl_global_init") &&                      //
                       find(curl.easyInit, "curl_easy_init") &&                     //
                       find(curl.easySetopt, "curl_easy_setopt") &&                 //
                       find(curl.easyCleanup, "curl_easy_cleanup") &&               //
                       find(curl.multiInit, "curl_multi_init") &&                   //
                       find(curl.multiAddHandle, "curl_multi_add_handle") &&        //
                       find(curl.multiPerform, "curl_multi_perform") &&             //
                       find(curl.multiPoll, "curl_multi_poll") &&                   //
                       find(curl.multiWakeup, "curl_multi_wakeup") &&               //
                       find(curl.multiInfoRead, "curl_multi_info_read") &&          //
                       find(curl.multiRemoveHandle, "curl_multi_remove_handle") &&  //
                       find(curl.multiCleanup, "curl_multi_cleanup");
  // The global set-up has to come before any handle is made.
  if (!isWhole || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
  return curl;
}

}  // namespace

const Libcurl* Libcurl::load() {
  // The language lets one thread initialize a static while the others wait, so the set-up cannot
  // run twice.
  static const std::optional<Libcurl> curl = open();
  return curl ? &*curl : nullptr;
}

}  // namespace platform
