//! Compiles the C++ under `src/` into a static library, and links it into the macro.

use std::io::{self, ErrorKind};
use std::path::Path;
use std::process::{self, Child, Command};
use std::{env, fs};

/// Cargo's `OPT_LEVEL` is 0 for every macro, in release builds too, so the level is chosen here.
const FLAGS: [&str; 3] = ["-O1", "-pipe", "-Isrc"];

/// These follow the user's flags, which are often meant for other crates, and so override them.
/// The linker that rustc runs may not read the C++ compiler's LTO objects.
const NEEDED_FLAGS: [&str; 5] =
    ["-std=c++17", "-fexceptions", "-fno-lto", "-fPIC", "-fvisibility=hidden"];

/// The standard headers cost more to compile than most of our sources do, so the sources are
/// gathered into a few units, one for each job.
const MAX_UNITS: usize = 5;

const DEFAULT_STDLIB: &str = if cfg!(target_vendor = "apple") { "c++" } else { "stdc++" };

fn main() {
    println!("cargo:rerun-if-changed=src");
    let out_dir = env::var_os("OUT_DIR").expect("cargo sets OUT_DIR");
    let out_dir = Path::new(&out_dir);
    build_library(out_dir);

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=morvane_cpp");
    match setting("CXXSTDLIB").as_deref().unwrap_or(DEFAULT_STDLIB) {
        "" => {}
        stdlib => println!("cargo:rustc-link-lib={stdlib}"),
    }
    if cfg!(target_os = "linux") {
        // A missing symbol would otherwise show only when the compiler fails to load the macro.
        println!("cargo:rustc-link-arg=-Wl,-z,defs");
        if rustc_version().starts_with(b"rustc 1.63.") {
            limit_exports(out_dir);
        }
    }
}

fn build_library(out_dir: &Path) {
    let compiler = Tool::new("a C++17 compiler (g++ or clang++)", "CXX", "c++");
    let archiver = Tool::new("an archiver (binutils)", "AR", "ar");
    let user_flags = setting("CXXFLAGS").unwrap_or_default();

    let library = out_dir.join("libmorvane_cpp.a");
    let _ = fs::remove_file(&library); // The archiver would keep the members of an earlier build.
    let mut archive = archiver.command();
    archive.arg("crs").arg(library);

    let mut jobs = Vec::new();
    for (index, unit) in units().iter().enumerate() {
        let source = out_dir.join(format!("unit{index}.cpp"));
        let object = source.with_extension("o");
        fs::write(&source, unit).expect("OUT_DIR is writable");
        let mut compile = compiler.command();
        compile.args(FLAGS).args(user_flags.split_whitespace()).args(NEEDED_FLAGS);
        jobs.push(compiler.start(compile.arg("-c").arg(source).arg("-o").arg(&object)));
        archive.arg(object);
    }
    compiler.finish(jobs);
    archiver.finish(vec![archiver.start(&mut archive)]);
}

/// The text of each translation unit: an `#include` for each of its sources.
fn units() -> Vec<String> {
    let mut sources = Vec::new();
    find_sources(Path::new("src"), &mut sources).expect("src is readable");
    sources.sort();

    let job_count: usize = env::var("NUM_JOBS").map_or(1, |jobs| jobs.parse().unwrap_or(1));
    let mut units = vec![String::new(); job_count.clamp(1, MAX_UNITS)];
    for (index, source) in sources.iter().enumerate() {
        let unit = index % units.len();
        units[unit].extend(["#include \"", &source["src/".len()..], "\"\n"]);
    }
    units
}

fn find_sources(dir: &Path, sources: &mut Vec<String>) -> io::Result<()> {
    for entry in fs::read_dir(dir)? {
        let path = entry?.path();
        if path.is_dir() {
            find_sources(&path, sources)?;
        } else if path.extension() == Some("cpp".as_ref()) {
            sources.push(path.display().to_string());
        }
    }
    Ok(())
}

fn rustc_version() -> Vec<u8> {
    let rustc = env::var_os("RUSTC").expect("cargo sets RUSTC");
    Command::new(rustc).arg("--version").output().expect("rustc runs").stdout
}

/// Rust 1.63 exports all that is linked into a macro. Newer versions set this limit themselves.
fn limit_exports(out_dir: &Path) {
    let script = out_dir.join("exports.ld");
    let rule = "{ global: __rustc_proc_macro_decls_*; rust_metadata_*; local: *; };";
    fs::write(&script, rule).expect("OUT_DIR is writable");
    println!("cargo:rustc-link-arg=-Xlinker"); // `-Wl,` would split the path at a comma.
    println!("cargo:rustc-link-arg=--version-script={}", script.display());
}

/// A macro is always built for the host, so `HOST_NAME` comes before `NAME`.
fn setting(name: &str) -> Option<String> {
    println!("cargo:rerun-if-env-changed=HOST_{name}");
    println!("cargo:rerun-if-env-changed={name}");
    env::var(format!("HOST_{name}")).or_else(|_| env::var(name)).ok()
}

struct Tool {
    description: &'static str,
    variable: &'static str,
    /// A program, perhaps with arguments, as in `ccache g++`.
    line: String,
}

impl Tool {
    fn new(description: &'static str, variable: &'static str, default: &str) -> Tool {
        let line = setting(variable).filter(|line| !line.trim().is_empty());
        Tool { description, variable, line: line.unwrap_or_else(|| default.to_owned()) }
    }

    fn command(&self) -> Command {
        if Path::new(&self.line).is_file() {
            return Command::new(&self.line); // Its path may hold a space.
        }
        let mut words = self.line.split_whitespace();
        let mut command = Command::new(words.next().unwrap_or_default());
        command.args(words);
        command
    }

    /// The tool writes to our own streams, which cargo shows if the build fails.
    fn start(&self, command: &mut Command) -> Child {
        command.spawn().unwrap_or_else(|error| {
            let Tool { description, variable, .. } = self;
            let program = command.get_program().to_string_lossy();
            fail(&match error.kind() {
                ErrorKind::NotFound => format!(
                    "cannot find `{program}`. Building morvane needs {description}: \
                     install one, or set {variable} to its path."
                ),
                _ => format!("cannot run `{program}`: {error}"),
            })
        })
    }

    fn finish(&self, jobs: Vec<Child>) {
        let mut succeeded = true;
        for mut job in jobs {
            succeeded &= matches!(job.wait(), Ok(status) if status.success());
        }
        if !succeeded {
            fail(&format!("`{}` failed; its output is above", self.line));
        }
    }
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    process::exit(1)
}
