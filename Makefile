# A thin front for the presets in CMakePresets.json.

SOURCES = $(shell find $(wildcard src tools tests bench fuzz) -name '*.cpp' -o -name '*.h')

.PHONY: run game test bench tidy format clean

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
