# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, prepare the data, start Quorvel
#   make test   the same set-up, then every test, headless
BUILD ?= build
BIN := $(BUILD)/bin
JOBS ?= $(shell nproc)

# Chromium inside Qt WebEngine refuses its sandbox as root; tests run headless.
export QTWEBENGINE_DISABLE_SANDBOX := 1

.PHONY: all deps configure build data run test fuzz bench clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

data: build
	bash scripts/prepare-data.sh $(BIN)

run: data
	bash scripts/run.sh $(BIN)/quorvel

test: data fuzz
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The fuzz targets, built by clang in a folder of their own, each run over
# its seed corpus and a fixed number of generated inputs.
FUZZ_BUILD ?= $(BUILD)-fuzz
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: data
	bash scripts/run-benchmarks.sh $(BIN)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
