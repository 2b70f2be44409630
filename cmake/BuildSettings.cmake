# The settings of the build: cmake --preset release -DKRUMHOLT_STORE_URL=https://...
set(KRUMHOLT_STARTUP_PUBLISHER_ID "" CACHE STRING "Publisher identifier of the start-up interstitial")
set(KRUMHOLT_MEDIATION_PUBLISHER_ID "" CACHE STRING "Publisher identifier of the mediated banner")
set(KRUMHOLT_PROBE_URL "" CACHE STRING "Page that each stage start requests to test the connection")
set(KRUMHOLT_MAIL_RECIPIENT "" CACHE STRING "Mailbox that receives the players' stages")
set(KRUMHOLT_STORE_URL "" CACHE STRING "This game's store page, opened by the rate prompt")
set(KRUMHOLT_SIBLING_STORE_URL "" CACHE STRING "Store page of the game that the share messages name")
set(KRUMHOLT_MAKER_STORE_URL "" CACHE STRING "The maker's page in the store")
set(KRUMHOLT_TWITTER_URL "" CACHE STRING "Page behind the dock's Twitter button")
set(KRUMHOLT_FACEBOOK_URL "" CACHE STRING "Page behind the dock's Facebook button")
set(KRUMHOLT_ZANDRIQUE_URL "" CACHE STRING "Page behind the dock's zandrique button")
set(KRUMHOLT_TARVO_URL "" CACHE STRING "Page behind the dock's Tarvo button")
set(KRUMHOLT_QUILLFEN_URL "" CACHE STRING "Page behind the dock's Quillfen button")
# The one that is not empty: the desktop's menu knows the game by it. Its domain is one kept for
# examples, since the game has none of its own.
set(KRUMHOLT_APP_ID "org.example.krumholt" CACHE STRING "Reverse-domain name of the installed desktop entry")

configure_file(cmake/ThisBuild.h.in generated/game/ThisBuild.h @ONLY)
