//! Prints what the derive costs, as ratios that are each measured within this run.

#[path = "../../tests/support/mod.rs"]
mod support;

use std::os::unix::fs::symlink;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::time::Instant;
use std::{env, fs};
use support::{cargo, run, scratch, text, Crate, MORVANE};

const DERIVE: &str = "#[derive(morvane::Display)]\n";

const ENUM: &str = "pub enum NAME<T> {
    /// nothing happened
    Unit,
    /// cannot open {0}
    Open(String),
    /// bad code {0:?}
    Code(u32),
    /// caused by {0}
    Cause(T),
    /// expected {expected}, found {found}
    Mismatch { expected: u64, found: u64 },
    /// {file}:{line}: {cause}
    At { file: String, line: u32, cause: T },
}
";

const IMPL: &str = r#"#[allow(non_upper_case_globals, unused_attributes, unused_qualifications)]
const _: () = {
    impl<T> ::core::fmt::Display for NAME<T> where T: ::core::fmt::Display {
        fn fmt(&self, formatter: &mut ::core::fmt::Formatter) -> ::core::fmt::Result {
            #[allow(unused_variables, unused_assignments)]
            match self {
                Self::Unit => { write!(formatter, "nothing happened") },
                Self::Open(_0) => { write!(formatter, "cannot open {}", _0) },
                Self::Code(_0) => { write!(formatter, "bad code {:?}", _0) },
                Self::Cause(_0) => { write!(formatter, "caused by {}", _0) },
                Self::Mismatch { expected, found } => {
                    write!(formatter, "expected {}, found {}", expected, found)
                },
                Self::At { file, line, cause } => { write!(formatter, "{}:{}: {}", file, line, cause) },
            }
        }
    }
};
"#;

fn main() {
    // The toolchain's own binary: rustup's proxy would be measured too, or in its place.
    let sysroot = run(Command::new("rustc").arg("--print=sysroot")).stdout;
    env::set_var("RUSTC", Path::new(text(&sysroot).trim()).join("bin/rustc"));

    cost_of_deriving();
    first_build();
    growth();
}

fn cost_of_deriving() {
    let library = build(MORVANE.as_ref());
    let [derived, written] = [[DERIVE, ENUM], [ENUM, IMPL]].map(|parts| {
        let source = repeat(200, |i| parts.concat().replace("NAME", &format!("Fault{i}")));
        instructions(&source, &library, "--collect-atstart=yes")
    });
    println!("Deriving 200 enums, over the same impls written out");
    print_ratio("instructions", derived, written, "million");
}

fn first_build() {
    let empty = Crate::new("empty", "2021", "proc-macro = true");
    let time = |package: &Path| {
        median(|| {
            let mut build = cargo("build", package, &scratch("first_build"));
            let (start, start_cpu) = (Instant::now(), cpu_seconds_of_children());
            run(&mut build);
            [start.elapsed().as_secs_f64(), cpu_seconds_of_children() - start_cpu]
        })
    };
    let (ours, theirs) = (time(MORVANE.as_ref()), time(&empty.write("").dir));
    println!("First build, over that of an empty macro crate");
    print_ratio("wall time", ours[0], theirs[0], "s");
    print_ratio("processor time", ours[1], theirs[1], "s");
}

fn growth() {
    let probe = Crate::new("morvane", "2021", "proc-macro = true");
    for shared in ["src", "build.rs"] {
        symlink(Path::new(MORVANE).join(shared), probe.dir.join(shared)).unwrap();
    }
    let library = build(&probe.write(include_str!("probe.rs")).dir);

    println!("One call of the macro at size 40,000, over 5,000; linear is 8x");
    for (dimension, before, each, after) in [
        ("variants", "enum E {", "/// is {0}\nV#(u8),", "}"),
        ("fields", "/// is {f0}\nstruct S {", "f#: u8,", "}"),
        ("doc lines", "", "/// line #\n", "struct S;"),
        ("message length", "///", " word # is {0}", "\nstruct S(u8);"),
    ] {
        let [large, small] = [40_000, 5_000].map(|size| {
            let pieces = repeat(size, |i| each.replace('#', &i.to_string()));
            let source = [DERIVE, before, &pieces, after].concat();
            let [time, memory] = median(|| {
                let mut rustc = Command::new(rustc());
                let report = run(compile(&mut rustc, &source, &library)).stdout;
                let (seconds, kilobytes) = text(&report).trim().split_once(' ').unwrap();
                [seconds.parse::<f64>().unwrap() * 1e3, kilobytes.parse::<f64>().unwrap() / 1024.0]
            });
            [
                instructions(&source, &library, "--toggle-collect=morvane::host::derive"),
                time,
                memory,
            ]
        });
        print_ratio(&format!("{dimension}, instructions"), large[0], small[0], "million");
        print_ratio(&format!("{dimension}, time"), large[1], small[1], "ms");
        print_ratio(&format!("{dimension}, memory"), large[2], small[2], "MiB");
    }
}

/// Makes a macro library with a plain `cargo build`.
fn build(package: &Path) -> PathBuf {
    let target = scratch("macro");
    run(&mut cargo("build", package, &target));
    target.join("debug/libmorvane.so")
}

fn rustc() -> PathBuf {
    env::var_os("RUSTC").unwrap().into()
}

/// Gives `rustc` the arguments that check `source` against a macro library.
fn compile<'a>(rustc: &'a mut Command, source: &str, library: &Path) -> &'a mut Command {
    let dir = scratch("compile");
    fs::write(dir.join("lib.rs"), source).unwrap();
    rustc.args(["--edition=2021", "--crate-type=lib", "--emit=metadata", "lib.rs", "--extern"]);
    rustc.arg(format!("morvane={}", library.display())).current_dir(dir)
}

/// Millions of instructions that checking `source` takes, within callgrind's option `scope`.
fn instructions(source: &str, library: &Path, scope: &str) -> f64 {
    let mut valgrind = Command::new("valgrind");
    valgrind.args(["--tool=callgrind", scope]).arg(rustc());
    let report = run(compile(&mut valgrind, source, library)).stderr;
    let (_, rest) = text(&report).split_once("Collected :").unwrap();
    rest.split_whitespace().next().unwrap().parse::<f64>().unwrap() / 1e6
}

fn repeat(count: usize, piece: impl Fn(usize) -> String) -> String {
    (0..count).map(piece).collect()
}

/// The median of five runs, for each of the two figures that a run gives.
fn median(measure: impl Fn() -> [f64; 2]) -> [f64; 2] {
    let mut runs = [(); 5].map(|()| measure());
    [0, 1].map(|figure| {
        runs.sort_by(|a, b| a[figure].total_cmp(&b[figure]));
        runs[2][figure]
    })
}

fn cpu_seconds_of_children() -> f64 {
    let stat = fs::read_to_string("/proc/self/stat").unwrap();
    let user_and_system = stat.split(' ').skip(15).take(2);
    user_and_system.map(|ticks| ticks.parse::<f64>().unwrap() / 100.0).sum()
}

fn print_ratio(label: &str, value: f64, base: f64, unit: &str) {
    println!("  {label:<30}{:>7.3}x  ({value:.2} / {base:.2} {unit})", value / base);
}
