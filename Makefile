# A thin front for the presets in CMakePresets.json.

SOURCES = $(shell find $(wildcard src tools tests bench fuzz replay) -name '*.cpp' -o -name '*.h')
FUZZERS = $(patsubst fuzz/%_fuzzer.cpp,%,$(wildcard fuzz/*_fuzzer.cpp))
FUZZ_SECONDS = 60

.PHONY: run game test test-arm fuzz bench tidy format clean

run: game
	bin/vesperon2

game:
	@scripts/install-packages game
	cmake --preset release
	cmake --build --preset release

test:
	@scripts/install-packages game test
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset test
	@ln -sf build/test/compile_commands.json .
	cmake --build --preset test
	ctest --preset test --parallel $$(nproc)

test-arm: game
	@scripts/install-packages arm
	cmake --build --preset release --target replay
	for preset in clang arm; do cmake --preset $$preset && cmake --build --preset $$preset || exit; done
	replay/compare

# Each fuzzer runs for FUZZ_SECONDS. To choose: make fuzz FUZZERS="model script" FUZZ_SECONDS=600
fuzz: game
	@scripts/install-packages fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	for name in $(FUZZERS); do fuzz/run $(FUZZ_SECONDS) $$name || exit; done

bench:
	@scripts/install-packages game bench
	cmake --preset release
	cmake --build --preset release --target bench
	build/release/bench/bench

tidy:
	@scripts/install-packages game test tidy
	cmake --preset test
	run-clang-tidy -p build/test -quiet '/(src|tools)/'

format:
	@clang-format -i $(SOURCES)

# The pilots live in bin/gamesettings.ini, which stays.
clean:
	rm -rf build bin/vesperon2 bin/data.zip compile_commands.json
