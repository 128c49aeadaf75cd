# `make` builds, `make run` plays and `make test` tests. The last two first install what is missing of packages.txt.

PREFIX ?= /usr/local
PRESET ?= release
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOURCES = $(shell find src tests bench fuzz -name '*.h' -o -name '*.cpp')

.NOTPARALLEL:
.PHONY: all run test bench fuzz install packages format check-format tidy clean

all: build/$(PRESET)/build.ninja
	cmake --build --preset $(PRESET) --target mirebloom

run: packages all
	build/$(PRESET)/bin/mirebloom $(ARGS)

test: packages build/$(PRESET)/build.ninja
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) --parallel $(JOBS)

bench: packages build/release/build.ninja
	cmake --build --preset release --target bench
	build/release/bin/mirebloom-bench
	@python3 -B bench/program/lightness.py build/release/bin
	@python3 -B bench/program/hostile.py build/release/bin

# Builds the fuzz targets with clang and runs each for FUZZ_SECONDS; FUZZ_TARGETS picks some of them.
fuzz: packages build/fuzz/build.ninja
	cmake --build --preset fuzz --target fuzzers
	sh fuzz/run.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

install: all
	DESTDIR="$(DESTDIR)" cmake --install build/$(PRESET) --prefix "$(PREFIX)" --strip

packages:
	@sh cmake/install-packages.sh packages.txt

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

tidy: packages build/tidy/build.ninja
	run-clang-tidy-16 -quiet -p build/tidy -j $(JOBS) '$(CURDIR)/src/'

clean:
	rm -rf build

build/%/build.ninja:
	cmake --preset $*
