# The output folder of an end-to-end run (sourced, not run). take_output_folder FOLDER makes FOLDER
# the run's own and prints its full path: a folder that does not exist or is empty is made and
# marked; a folder with the mark (left by an earlier run) is emptied; any other folder is the
# user's and is refused, never deleted. Without FOLDER a fresh temporary folder is made.
output_folder_mark=".vantoga-e2e-output"

take_output_folder() {
  local folder=${1:-}
  if [ -z "$folder" ]; then
    folder=$(mktemp -d "${TMPDIR:-/tmp}/vantoga-e2e-XXXXXX") || return 1
  else
    folder=$(readlink -m "$folder")
    if [ -e "$folder" ] && [ ! -d "$folder" ]; then
      echo "e2e: $folder is not a folder; refused" >&2
      return 1
    fi
    if [ -d "$folder" ] && [ -n "$(ls -A "$folder")" ]; then
      if [ ! -f "$folder/$output_folder_mark" ]; then
        echo "e2e: $folder holds files of its own (no $output_folder_mark in it); refused, nothing deleted" >&2
        return 1
      fi
      rm -rf "$folder"
    fi
    mkdir -p "$folder" || return 1
  fi
  echo "made by an end-to-end run of vantoga; deleted by the next run" > "$folder/$output_folder_mark"
  echo "$folder"
}
