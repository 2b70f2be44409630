option(KRUMHOLT_SANITIZE "Build under ASan and UBSan, any report fatal" OFF)

if(KRUMHOLT_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
  add_library(sanitizer_hooks OBJECT tools/sanitizers.cpp)
  link_libraries($<TARGET_OBJECTS:sanitizer_hooks>)
endif()
